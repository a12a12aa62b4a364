/*
 * Turns off the target's visibility in Update. Reverse gives a Show, which is told nothing of the
 * earlier visibility.
 */
#include "engine/action/hide.h"
#include "engine/action/show.h"
#include "engine/scene/node.h"

namespace engine {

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

}  // namespace engine
