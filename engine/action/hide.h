/*
 * An instant action that hides its target.
 */
#pragma once

#include "engine/action/actioninstant.h"

namespace engine {

// Makes the target invisible.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* Clone() const override;
  // Returns the shared base type because the opposite is a Show.
  ActionInstant* Reverse() const override;
  void Update(float t) override;

 private:
  Hide() = default;
};

}  // namespace engine
