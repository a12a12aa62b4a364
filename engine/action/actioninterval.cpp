/*
 * Turns frame times into progress from 0 to 1 for Update.
 */
#include "engine/action/actioninterval.h"

#include <algorithm>

#include "engine/action/actiontiming.h"

namespace engine {

bool ActionInterval::InitWithDuration(float duration) {
  duration_ = std::max(0.0f, duration);
  elapsed_ = 0;
  first_tick_ = true;
  return true;
}

void ActionInterval::StartWithTarget(Node* target) {
  FiniteTimeAction::StartWithTarget(target);
  elapsed_ = 0;
  first_tick_ = true;
}

void ActionInterval::JoinLate() {
  // With the first tick already spent, the next step adds its dt instead of showing progress 0.
  first_tick_ = false;
  elapsed_ = 0;
}

bool ActionInterval::IsDone() const {
  // Waiting for the first tick lets a zero-duration action show its end state.
  return !first_tick_ && elapsed_ + kActionTimeEpsilon >= duration_;
}

void ActionInterval::Step(float dt) {
  if (first_tick_) {
    first_tick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  float t = 1;
  // A zero duration fails this test, which also avoids dividing by it.
  if (elapsed_ + kActionTimeEpsilon < duration_) {
    t = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
  }
  Update(t);
}

ActionInterval* ActionInterval::Reverse() const {
  Action::Reverse();
  return nullptr;
}

}  // namespace engine
