/*
 * Applies an action's whole effect in one step at progress 1; starting again rearms it.
 */
#include "engine/action/actioninstant.h"

namespace engine {

void ActionInstant::StartWithTarget(Node* target) {
  FiniteTimeAction::StartWithTarget(target);
  done_ = false;
}

void ActionInstant::Step(float dt) {
  (void)dt;
  done_ = true;
  Update(1);
}

ActionInstant* ActionInstant::Reverse() const {
  return Clone();
}

}  // namespace engine
