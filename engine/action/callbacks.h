#pragma once

// The call-backs: a function called at once, with no argument, the target, or the target and a data
// pointer.

#include <functional>
#include <utility>

#include "engine/action/actioninstant.h"
#include "engine/base/create.h"

namespace engine {

// What the call-backs of one function share: made with it, cloned with it, their own reverse.
template <class Self, class Function>
class CallbackOf : public ActionInstant {
 public:
  static Self* create(Function function) {
    Self* action = new Self();
    action->function_ = std::move(function);
    return Autoreleased(action);
  }
  ActionInstant* Clone() const override { return create(function_); }
  ActionInstant* Reverse() const override { return Clone(); }

 protected:
  Function function_;
};

// Calls a function with no argument.
class CallFunc : public CallbackOf<CallFunc, std::function<void()>> {
 public:
  void Update(float t) override;

 private:
  friend CallbackOf;
  CallFunc() = default;
};

// Calls a function with the target node.
class CallFuncN : public CallbackOf<CallFuncN, std::function<void(Node*)>> {
 public:
  void Update(float t) override;

 private:
  friend CallbackOf;
  CallFuncN() = default;
};

// Calls a function with the target node and a data pointer given at creation.
class CallFuncND : public ActionInstant {
 public:
  static CallFuncND* create(std::function<void(Node*, void*)> function, void* data);
  CallFuncND* Clone() const override;
  CallFuncND* Reverse() const override;
  void Update(float t) override;

 private:
  CallFuncND() = default;
  std::function<void(Node*, void*)> function_;
  void* data_ = nullptr;
};

}  // namespace engine
