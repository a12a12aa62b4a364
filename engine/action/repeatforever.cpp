#include "engine/action/repeatforever.h"

#include "engine/base/create.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (action == nullptr) return nullptr;
  RepeatForever* repeat = new RepeatForever();
  repeat->inner_ = action;
  action->Retain();
  return Autoreleased(repeat);
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->Release();
}

RepeatForever* RepeatForever::Clone() const {
  return create(inner_->Clone());
}

RepeatForever* RepeatForever::Reverse() const {
  ActionInterval* r = inner_->Reverse();
  return r ? create(r) : nullptr;
}

void RepeatForever::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void RepeatForever::Stop() {
  if (target_) inner_->Stop();
  ActionInterval::Stop();
}

void RepeatForever::Step(float dt) {
  Node* target = target_;
  if (target == nullptr) return;
  inner_->Step(dt);
  if (target_ == nullptr || !inner_->IsDone()) return;
  // Start the next run and give it the time left over from this one.
  double left_over = inner_->elapsed() - inner_->duration();
  inner_->Stop();
  inner_->StartWithTarget(target);
  // A run that takes no time waits for the next frame, or it would run again and again now.
  if (inner_->duration() <= 0) return;
  inner_->Step(0);
  if (target_ != nullptr && left_over > 0) inner_->Step(static_cast<float>(left_over));
}

}  // namespace engine
