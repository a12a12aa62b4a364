#pragma once

#include <functional>

#include "engine/action/actioninstant.h"

namespace engine {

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

}  // namespace engine
