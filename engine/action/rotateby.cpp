/*
 * Turns a node by an angle relative to the rotation it has when the action starts. Updates are
 * computed from that start, not from the previous frame, so rounding errors do not add up.
 */
#include "engine/action/rotateby.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float delta_angle) {
  RotateBy* action = new RotateBy();
  action->InitWithDuration(duration);
  action->delta_ = delta_angle;
  return Autoreleased(action);
}

RotateBy* RotateBy::Clone() const {
  return create(duration_, delta_);
}
RotateBy* RotateBy::Reverse() const {
  return create(duration_, -delta_);
}

void RotateBy::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->rotation();
}

void RotateBy::Update(float t) {
  if (target_) target_->set_rotation(start_ + delta_ * t);
}

}  // namespace engine
