/*
 * Fades to full opacity by running FadeTo with a fixed start of 0 and end of 255.
 */
#include "engine/action/fadein.h"

#include "engine/action/fadeout.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
  FadeIn* action = new FadeIn();
  action->InitWithOpacity(duration, 255);
  action->Autorelease();
  return action;
}

FadeIn* FadeIn::Clone() const {
  return create(duration_);
}
FadeTo* FadeIn::Reverse() const {
  return FadeOut::create(duration_);
}

void FadeIn::StartWithTarget(Node* target) {
  FadeTo::StartWithTarget(target);
  // Must follow the base call, which sets from_ to the target's current opacity.
  from_ = 0;
}

}  // namespace engine
