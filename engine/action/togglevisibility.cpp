/*
 * Inverts the target's visibility on each update and ignores the progress, so a second update in
 * one run would undo the first.
 */
#include "engine/action/togglevisibility.h"

#include "engine/scene/node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() {
  ToggleVisibility* action = new ToggleVisibility();
  action->Autorelease();
  return action;
}

ToggleVisibility* ToggleVisibility::Clone() const {
  return create();
}
ActionInstant* ToggleVisibility::Reverse() const {
  // Two flips cancel out, so the reverse is another toggle.
  return create();
}

void ToggleVisibility::Update(float t) {
  (void)t;
  if (target_) target_->set_visible(!target_->visible());
}

}  // namespace engine
