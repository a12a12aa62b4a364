/*
 * Turns an absolute destination into a JumpBy move, whose Update then does the work.
 */
#include "engine/action/jumpto.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Point& position, float height, int jumps) {
  JumpTo* action = new JumpTo();
  // The zero delta is a placeholder until the start position is known.
  action->InitWithJump(duration, Point(), height, jumps);
  action->end_ = position;
  return Autoreleased(action);
}

JumpTo* JumpTo::Clone() const {
  return create(duration_, end_, height_, jumps_);
}

// Absolute targets have no opposite.
JumpBy* JumpTo::Reverse() const {
  Action::Reverse();
  return nullptr;
}

void JumpTo::StartWithTarget(Node* target) {
  JumpBy::StartWithTarget(target);
  // Needs start_, which the base call has just read.
  delta_ = end_ - start_;
}

}  // namespace engine
