/*
 * Converts absolute points to offsets at start, then lets BezierBy do the moving.
 */
#include "engine/action/bezierto.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  BezierTo* action = new BezierTo();
  action->InitWithConfig(duration, config);
  // Kept apart because config_ is overwritten at each start; clones and restarts need the original
  // points.
  action->absolute_ = config;
  return Autoreleased(action);
}

BezierTo* BezierTo::Clone() const {
  return create(duration_, absolute_);
}

// Absolute targets have no opposite.
BezierBy* BezierTo::Reverse() const {
  Action::Reverse();
  return nullptr;
}

void BezierTo::StartWithTarget(Node* target) {
  BezierBy::StartWithTarget(target);
  // Relies on start_, which the base call has just set.
  config_.control_point_1 = absolute_.control_point_1 - start_;
  config_.control_point_2 = absolute_.control_point_2 - start_;
  config_.end_position = absolute_.end_position - start_;
}

}  // namespace engine
