/*
 * Forwards start, progress and stop to an inner action bound to a node fixed at creation, while
 * the action itself belongs to the node that runs it. It holds references to both the fixed node
 * and the inner action.
 */
#include "engine/action/targetedaction.h"

#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
  if (target == nullptr || action == nullptr) {
    Log(LogPriority::kError, "TargetedAction: the node or the action is null");
    COVEN_ASSERT(false);
    return nullptr;
  }
  TargetedAction* targeted = new TargetedAction();
  targeted->forced_target_ = target;
  target->Retain();
  targeted->inner_ = action;
  action->Retain();
  // The durations are equal, so Update can pass its progress on unchanged.
  targeted->InitWithDuration(action->duration());
  return Autoreleased(targeted);
}

TargetedAction::~TargetedAction() {
  if (inner_) inner_->Release();
  if (forced_target_) forced_target_->Release();
}

TargetedAction* TargetedAction::Clone() const {
  // The copy acts on the same node but has its own inner action, so the two do not share running
  // state.
  return create(forced_target_, inner_->Clone());
}

TargetedAction* TargetedAction::Reverse() const {
  FiniteTimeAction* r = inner_->Reverse();
  return r ? create(forced_target_, r) : nullptr;
}

void TargetedAction::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  inner_->StartWithTarget(forced_target_);
  inner_running_ = true;
}

void TargetedAction::Stop() {
  if (inner_running_) {
    // Cleared before the call, so a nested or repeated Stop() does not stop the inner action
    // twice.
    inner_running_ = false;
    inner_->Stop();
  }
  ActionInterval::Stop();
}

void TargetedAction::Update(float t) {
  if (!inner_running_) return;
  inner_->Update(t);
}

}  // namespace engine
