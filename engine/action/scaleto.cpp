/*
 * Moves a node's scale in a straight line from the value read at start to a fixed end scale,
 * whatever the start was.
 */
#include "engine/action/scaleto.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scale_x, float scale_y) {
  ScaleTo* action = new ScaleTo();
  action->InitWithDuration(duration);
  action->end_x_ = scale_x;
  action->end_y_ = scale_y;
  return Autoreleased(action);
}

ScaleTo* ScaleTo::Clone() const {
  return create(duration_, end_x_, end_y_);
}

void ScaleTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_x_ = target->scale_x();
  start_y_ = target->scale_y();
}

void ScaleTo::Update(float t) {
  if (!target_) return;
  // Setting the end values directly makes the final scale exactly the one asked for, without
  // interpolation rounding.
  if (t >= 1) {
    target_->set_scale(end_x_, end_y_);
  } else {
    target_->set_scale(start_x_ + (end_x_ - start_x_) * t, start_y_ + (end_y_ - start_y_) * t);
  }
}

}  // namespace engine
