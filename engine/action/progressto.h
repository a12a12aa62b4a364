#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

class PercentageTarget;

// Drives the percentage of a target that implements PercentageTarget (a soft assertion
// otherwise) from its current value to `percent`.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percent);
  ProgressTo* Clone() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 private:
  ProgressTo() = default;
  PercentageTarget* percentage_target_ = nullptr;
  float from_ = 0;
  float to_ = 0;
};

}  // namespace engine
