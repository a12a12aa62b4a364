#include "engine/action/fades.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  FadeTo* action = new FadeTo();
  action->InitWithOpacity(duration, opacity);
  action->Autorelease();
  return action;
}

bool FadeTo::InitWithOpacity(float duration, uint8_t opacity) {
  InitWithDuration(duration);
  to_ = opacity;
  return true;
}

FadeTo* FadeTo::Clone() const {
  return create(duration_, to_);
}

void FadeTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  from_ = target->opacity();
}

void FadeTo::Update(float t) {
  if (!target_) return;
  float value = from_ + (static_cast<float>(to_) - from_) * t;
  target_->set_opacity(static_cast<uint8_t>(std::lround(value)));
}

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
  from_ = 0;
}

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
  from_ = 255;
}

}  // namespace engine
