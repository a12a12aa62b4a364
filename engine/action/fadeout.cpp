/*
 * Fades to nothing by running FadeTo with a fixed start of 255 and end of 0.
 */
#include "engine/action/fadeout.h"

#include "engine/action/fadein.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
  FadeOut* action = new FadeOut();
  action->InitWithOpacity(duration, 0);
  action->Autorelease();
  return action;
}

FadeOut* FadeOut::Clone() const {
  return create(duration_);
}
FadeTo* FadeOut::Reverse() const {
  return FadeIn::create(duration_);
}

void FadeOut::StartWithTarget(Node* target) {
  FadeTo::StartWithTarget(target);
  // Set after the base call, which would otherwise overwrite it with the target's current opacity.
  from_ = 255;
}

}  // namespace engine
