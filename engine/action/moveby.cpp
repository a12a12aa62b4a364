/*
 * Moves the target in a straight line by a fixed offset from wherever it stands at start.
 */
#include "engine/action/moveby.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
  MoveBy* action = new MoveBy();
  action->InitWithDuration(duration);
  action->delta_ = delta;
  return Autoreleased(action);
}

MoveBy* MoveBy::Clone() const {
  return create(duration_, delta_);
}

MoveBy* MoveBy::Reverse() const {
  return create(duration_, -delta_);
}

void MoveBy::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->position();
}

void MoveBy::Update(float t) {
  // Computed from start_ each time, so steps do not add up rounding errors, but position changes
  // made by others are overwritten.
  if (target_) target_->set_position(start_ + delta_ * t);
}

}  // namespace engine
