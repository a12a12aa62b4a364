#pragma once

// The call-backs: a function called at once, with no argument, the target, or the target and a data
// pointer.

#include <functional>

#include "engine/action/actioninstant.h"

namespace engine {

// Calls a function with no argument.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  CallFunc* Clone() const override;
  CallFunc* Reverse() const override;
  void Update(float t) override;

 private:
  CallFunc() = default;
  std::function<void()> function_;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> function);
  CallFuncN* Clone() const override;
  CallFuncN* Reverse() const override;
  void Update(float t) override;

 private:
  CallFuncN() = default;
  std::function<void(Node*)> function_;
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
