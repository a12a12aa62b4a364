/*
 * Forwards start, stop and progress to a retained inner action, with the progress bent by the
 * curve of each ease.
 */
#include "engine/action/eases.h"

#include <cmath>

namespace engine {

bool ActionEase::InitWithAction(ActionInterval* action, float rate) {
  // Refused before anything is stored, so the destructor finds inner_ null and releases nothing.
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
  // The curve is skipped from 1 on, so rounding in pow cannot leave the inner action short of its
  // end.
  inner_->Update(t >= 1 ? 1 : Ease(t));
}

float EaseIn::Ease(float t) const {
  return std::pow(t, rate_);
}

float EaseOut::Ease(float t) const {
  return std::pow(t, 1 / rate_);
}

float EaseInOut::Ease(float t) const {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate_);
  return 1 - 0.5f * std::pow(2 - t, rate_);
}

}  // namespace engine
