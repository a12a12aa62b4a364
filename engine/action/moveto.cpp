/*
 * Moves the target in a straight line to a fixed position, with the offset found at start.
 */
#include "engine/action/moveto.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
  MoveTo* action = new MoveTo();
  action->InitWithDuration(duration);
  action->end_ = position;
  return Autoreleased(action);
}

MoveTo* MoveTo::Clone() const {
  return create(duration_, end_);
}

void MoveTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->position();
  delta_ = end_ - start_;
}

void MoveTo::Update(float t) {
  // The end is used as given, because start_ + delta_ may differ from it by rounding.
  if (target_) target_->set_position(t >= 1 ? end_ : start_ + delta_ * t);
}

}  // namespace engine
