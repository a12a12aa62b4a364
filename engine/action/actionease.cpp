/*
 * Forwards start, stop and progress to a retained inner action of equal duration, bending only the
 * progress.
 */
#include "engine/action/actionease.h"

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
  // Without a target the action is not running, so the inner one is left alone.
  if (target_) inner_->Stop();
  ActionInterval::Stop();
}

void ActionEase::Update(float t) {
  inner_->Update(t >= 1 ? 1 : Ease(t));
}

}  // namespace engine
