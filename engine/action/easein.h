#pragma once

#include "engine/action/actionease.h"

namespace engine {

// t to the power of rate: starts slowly.
class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  EaseIn* Clone() const override;
  ActionEase* Reverse() const override;
  float Ease(float t) const override;

 private:
  EaseIn() = default;
};

}  // namespace engine
