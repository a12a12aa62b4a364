#include "engine/action/callbacks.h"

#include "engine/base/create.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
  CallFunc* action = new CallFunc();
  action->function_ = std::move(function);
  return Autoreleased(action);
}

CallFunc* CallFunc::Clone() const {
  return create(function_);
}
CallFunc* CallFunc::Reverse() const {
  return Clone();
}

void CallFunc::Update(float t) {
  (void)t;
  if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  CallFuncN* action = new CallFuncN();
  action->function_ = std::move(function);
  return Autoreleased(action);
}

CallFuncN* CallFuncN::Clone() const {
  return create(function_);
}
CallFuncN* CallFuncN::Reverse() const {
  return Clone();
}

void CallFuncN::Update(float t) {
  (void)t;
  if (function_ && target_) function_(target_);
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> function, void* data) {
  CallFuncND* action = new CallFuncND();
  action->function_ = std::move(function);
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
