#pragma once

#include "engine/action/actioninstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
 public:
  static Show* create();
  Show* Clone() const override;
  ActionInstant* Reverse() const override;
  void Update(float t) override;

 private:
  Show() = default;
};

}  // namespace engine
