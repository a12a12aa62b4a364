/*
 * Moves a node along a cubic curve whose points are offsets from where it stood at the start.
 */
#include "engine/action/bezierby.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
float Cubic(float a, float b, float c, float d, float t) {
  float u = 1 - t;
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  BezierBy* action = new BezierBy();
  action->InitWithConfig(duration, config);
  return Autoreleased(action);
}

bool BezierBy::InitWithConfig(float duration, const BezierConfig& config) {
  InitWithDuration(duration);
  config_ = config;
  return true;
}

BezierBy* BezierBy::Clone() const {
  return create(duration_, config_);
}

// Walks the same curve backwards: the control points swap and are measured from the old end. With
// points (2,5), (8,5) and end (10,0), the result is (-2,5), (-8,5) and (-10,0).
BezierBy* BezierBy::Reverse() const {
  BezierConfig r;
  r.control_point_1 = config_.control_point_2 - config_.end_position;
  r.control_point_2 = config_.control_point_1 - config_.end_position;
  r.end_position = -config_.end_position;
  return create(duration_, r);
}

void BezierBy::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->position();
}

void BezierBy::Update(float t) {
  if (!target_) return;
  // Set directly so that rounding in the curve cannot shift the final position.
  if (t >= 1) {
    target_->set_position(start_ + config_.end_position);
    return;
  }
  const BezierConfig& c = config_;
  float x = Cubic(0, c.control_point_1.x, c.control_point_2.x, c.end_position.x, t);
  float y = Cubic(0, c.control_point_1.y, c.control_point_2.y, c.end_position.y, t);
  target_->set_position(start_ + Point(x, y));
}

}  // namespace engine
