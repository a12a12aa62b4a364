/*
 * Drives a percentage in a straight line between two values fixed at creation, ignoring what the
 * target showed before.
 */
#include "engine/action/progressfromto.h"

#include "engine/action/percentagetarget.h"
#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float from_percent, float to_percent) {
  ProgressFromTo* action = new ProgressFromTo();
  action->InitWithDuration(duration);
  action->from_ = from_percent;
  action->to_ = to_percent;
  return Autoreleased(action);
}

ProgressFromTo* ProgressFromTo::Clone() const {
  return create(duration_, from_, to_);
}
ProgressFromTo* ProgressFromTo::Reverse() const {
  // Swapping the ends is enough, as both are known in advance.
  return create(duration_, to_, from_);
}

void ProgressFromTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  // PercentageTarget is an interface of its own, so the cast looks at the object's real type.
  percentage_target_ = dynamic_cast<PercentageTarget*>(target);
  if (percentage_target_ == nullptr) {
    Log(LogPriority::kError, "ProgressFromTo: the target has no percentage");
    COVEN_ASSERT(false);
  }
}

void ProgressFromTo::Update(float t) {
  // Does nothing if the cast failed. From 20 to 80, t 0.5 gives 50.
  if (target_ && percentage_target_) percentage_target_->set_percentage(from_ + (to_ - from_) * t);
}

}  // namespace engine
