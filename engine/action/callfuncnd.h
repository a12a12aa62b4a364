#pragma once

#include <functional>

#include "engine/action/actioninstant.h"

namespace engine {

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
