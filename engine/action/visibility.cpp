#include "engine/action/visibility.h"

#include "engine/scene/node.h"

namespace engine {

Show* Show::create() {
  Show* action = new Show();
  action->Autorelease();
  return action;
}

Show* Show::Clone() const {
  return create();
}
ActionInstant* Show::Reverse() const {
  return Hide::create();
}

void Show::Update(float t) {
  (void)t;
  if (target_) target_->set_visible(true);
}

Hide* Hide::create() {
  Hide* action = new Hide();
  action->Autorelease();
  return action;
}

Hide* Hide::Clone() const {
  return create();
}
ActionInstant* Hide::Reverse() const {
  return Show::create();
}

void Hide::Update(float t) {
  (void)t;
  if (target_) target_->set_visible(false);
}

ToggleVisibility* ToggleVisibility::create() {
  ToggleVisibility* action = new ToggleVisibility();
  action->Autorelease();
  return action;
}

ToggleVisibility* ToggleVisibility::Clone() const {
  return create();
}
ActionInstant* ToggleVisibility::Reverse() const {
  return create();
}

void ToggleVisibility::Update(float t) {
  (void)t;
  if (target_) target_->set_visible(!target_->visible());
}

}  // namespace engine
