#pragma once

#include "engine/action/actioninstant.h"

namespace engine {

// Removes the target from its parent with clean-up.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create();
  RemoveSelf* Clone() const override;
  ActionInstant* Reverse() const override;
  void Update(float t) override;

 private:
  RemoveSelf() = default;
};

}  // namespace engine
