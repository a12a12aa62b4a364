#include "engine/action/eases.h"

#include <cmath>

#include "engine/base/create.h"

namespace engine {

bool ActionEase::InitWithAction(ActionInterval* action, float rate) {
  if (action == nullptr) return false;
  InitWithDuration(action->duration());
  inner_ = action;
  action->Retain();
  rate_ = rate;
  return true;
}

ActionEase::~ActionEase() {
  if (inner_) inner_->Release();
}

void ActionEase::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void ActionEase::Stop() {
  if (target_) inner_->Stop();
  ActionInterval::Stop();
}

void ActionEase::Update(float t) {
  inner_->Update(t >= 1 ? 1 : Ease(t));
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  return InitAndAutoreleaseWith(new EaseIn(),
                                [&](EaseIn* ease) { return ease->InitWithAction(action, rate); });
}

EaseIn* EaseIn::Clone() const {
  return create(inner_->Clone(), rate_);
}

ActionEase* EaseIn::Reverse() const {
  ActionInterval* r = inner_->Reverse();
  return r ? EaseOut::create(r, rate_) : nullptr;
}

float EaseIn::Ease(float t) const {
  return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  return InitAndAutoreleaseWith(new EaseOut(),
                                [&](EaseOut* ease) { return ease->InitWithAction(action, rate); });
}

EaseOut* EaseOut::Clone() const {
  return create(inner_->Clone(), rate_);
}

ActionEase* EaseOut::Reverse() const {
  ActionInterval* r = inner_->Reverse();
  return r ? EaseIn::create(r, rate_) : nullptr;
}

float EaseOut::Ease(float t) const {
  return std::pow(t, 1 / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
  return InitAndAutoreleaseWith(
      new EaseInOut(), [&](EaseInOut* ease) { return ease->InitWithAction(action, rate); });
}

EaseInOut* EaseInOut::Clone() const {
  return create(inner_->Clone(), rate_);
}

ActionEase* EaseInOut::Reverse() const {
  ActionInterval* r = inner_->Reverse();
  return r ? EaseInOut::create(r, rate_) : nullptr;
}

float EaseInOut::Ease(float t) const {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate_);
  return 1 - 0.5f * std::pow(2 - t, rate_);
}

}  // namespace engine
