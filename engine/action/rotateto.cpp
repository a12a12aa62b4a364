#include "engine/action/rotateto.h"

#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
  RotateTo* action = new RotateTo();
  action->InitWithDuration(duration);
  action->end_ = angle;
  return Autoreleased(action);
}

RotateTo* RotateTo::Clone() const {
  return create(duration_, end_);
}

void RotateTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  start_ = target->rotation();
  // The short way round: the turn lies in [-180, 180).
  float turn = std::fmod(end_ - start_, 360.0f);
  if (turn >= 180) turn -= 360;
  if (turn < -180) turn += 360;
  delta_ = turn;
}

// The end is the angle asked for, not the start plus the turn, which may differ by a full turn.
void RotateTo::Update(float t) {
  if (target_) target_->set_rotation(t >= 1 ? end_ : start_ + delta_ * t);
}

}  // namespace engine
