/*
 * Scales a node by factors applied to the scale it has at start. The end scale is the start times
 * the factor, and updates move linearly between the two.
 */
#include "engine/action/scaleby.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
  return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factor_x, float factor_y) {
  ScaleBy* action = new ScaleBy();
  action->InitWithDuration(duration);
  action->factor_x_ = factor_x;
  action->factor_y_ = factor_y;
  return Autoreleased(action);
}

ScaleBy* ScaleBy::Clone() const {
  return create(duration_, factor_x_, factor_y_);
}

ScaleBy* ScaleBy::Reverse() const {
  // A factor of 4 reverses to 0.25. A factor of 0 has no inverse and stays 0, which avoids a
  // division by zero.
  return create(duration_, factor_x_ != 0 ? 1 / factor_x_ : 0, factor_y_ != 0 ? 1 / factor_y_ : 0);
}

void ScaleBy::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_x_ = target->scale_x();
  start_y_ = target->scale_y();
}

void ScaleBy::Update(float t) {
  if (!target_) return;
  float end_x = start_x_ * factor_x_;
  float end_y = start_y_ * factor_y_;
  // The end is set directly, so it carries no rounding from the interpolation.
  if (t >= 1) {
    target_->set_scale(end_x, end_y);
  } else {
    target_->set_scale(start_x_ + (end_x - start_x_) * t, start_y_ + (end_y - start_y_) * t);
  }
}

}  // namespace engine
