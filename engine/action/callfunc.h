#pragma once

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

}  // namespace engine
