/*
 * Applies three instant visibility changes, ignoring progress; creating, cloning and reversing
 * them come from the InstantOf template they share.
 */
#include "engine/action/visibility.h"

#include "engine/scene/node.h"

namespace engine {

void Show::Update(float t) {
  (void)t;
  if (target_) target_->set_visible(true);
}

void Hide::Update(float t) {
  (void)t;
  if (target_) target_->set_visible(false);
}

void ToggleVisibility::Update(float t) {
  (void)t;
  if (target_) target_->set_visible(!target_->visible());
}

}  // namespace engine
