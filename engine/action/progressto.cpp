/*
 * Drives a percentage from the value read at start to a fixed one, through the target's
 * PercentageTarget interface.
 */
#include "engine/action/progressto.h"

#include "engine/action/percentagetarget.h"
#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent) {
  ProgressTo* action = new ProgressTo();
  action->InitWithDuration(duration);
  action->to_ = percent;
  return Autoreleased(action);
}

ProgressTo* ProgressTo::Clone() const {
  return create(duration_, to_);
}

void ProgressTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  percentage_target_ = dynamic_cast<PercentageTarget*>(target);
  if (percentage_target_ == nullptr) {
    Log(LogPriority::kError, "ProgressTo: the target has no percentage");
    COVEN_ASSERT(false);
    // There is no percentage to read; the null pointer also makes Update do nothing.
    return;
  }
  from_ = percentage_target_->percentage();
}

void ProgressTo::Update(float t) {
  // From 40 to 100, t 0.25 gives 55.
  if (target_ && percentage_target_) percentage_target_->set_percentage(from_ + (to_ - from_) * t);
}

}  // namespace engine
