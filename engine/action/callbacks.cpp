/*
 * Runs the stored function when the instant action updates; an empty function is skipped.
 */
#include "engine/action/callbacks.h"

namespace engine {

void CallFunc::Update(float t) {
  (void)t;
  if (function_) function_();
}

void CallFuncN::Update(float t) {
  (void)t;
  // Unlike CallFunc, this needs a target to pass on.
  if (function_ && target_) function_(target_);
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> function, void* data) {
  CallFuncND* action = new CallFuncND();
  action->function_ = std::move(function);
  // Only the pointer is kept, so the data must outlive this action and its clones.
  action->data_ = data;
  return Autoreleased(action);
}

CallFuncND* CallFuncND::Clone() const {
  return create(function_, data_);
}
CallFuncND* CallFuncND::Reverse() const {
  return Clone();
}

void CallFuncND::Update(float t) {
  (void)t;
  if (function_ && target_) function_(target_, data_);
}

}  // namespace engine
