/*
 * Makes the target visible as soon as it is updated, ignoring the progress value; reversing it
 * gives a Hide.
 */
#include "engine/action/show.h"
#include "engine/action/hide.h"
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

}  // namespace engine
