/*
 * Adds a row of parabolic hops to a straight move, always measured from the position read at
 * start.
 */
#include "engine/action/jumpby.h"

#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Point& delta, float height, int jumps) {
  JumpBy* action = new JumpBy();
  action->InitWithJump(duration, delta, height, jumps);
  return Autoreleased(action);
}

bool JumpBy::InitWithJump(float duration, const Point& delta, float height, int jumps) {
  InitWithDuration(duration);
  delta_ = delta;
  height_ = height;
  // Zero or negative counts become one hop.
  jumps_ = jumps > 0 ? jumps : 1;
  return true;
}

JumpBy* JumpBy::Clone() const {
  return create(duration_, delta_, height_, jumps_);
}
JumpBy* JumpBy::Reverse() const {
  // Only the delta is negated; the hops keep their height and direction.
  return create(duration_, -delta_, height_, jumps_);
}

void JumpBy::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->position();
}

void JumpBy::Update(float t) {
  if (!target_) return;
  // Sets the end directly, so it carries no rounding from the hop formula.
  if (t >= 1) {
    target_->set_position(start_ + delta_);
    return;
  }
  // Each hop is a parabola over its share of the time, peaking at height_.
  float hop = std::fmod(t * jumps_, 1.0f);
  // With 2 jumps, t 0.125 gives hop 0.25 and 0.75 of the height; t 0.25 gives the peak.
  float y = height_ * 4 * hop * (1 - hop);
  target_->set_position(start_ + Point(delta_.x * t, delta_.y * t + y));
}

}  // namespace engine
