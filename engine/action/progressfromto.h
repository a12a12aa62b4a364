/*
 * Unlike a move to a value from the current one, this knows both ends and so can be reversed.
 */
#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

class PercentageTarget;

// Drives the percentage from one value to another.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float from_percent, float to_percent);
  ProgressFromTo* Clone() const override;
  ProgressFromTo* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 private:
  ProgressFromTo() = default;
  // The target seen through its percentage interface; not retained here, and null if the target
  // lacks it.
  PercentageTarget* percentage_target_ = nullptr;
  float from_ = 0;
  float to_ = 0;
};

}  // namespace engine
