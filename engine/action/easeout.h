#pragma once

#include "engine/action/actionease.h"

namespace engine {

// t to the power of 1/rate: ends slowly.
class EaseOut : public ActionEase {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut* Clone() const override;
  ActionEase* Reverse() const override;
  float Ease(float t) const override;

 private:
  EaseOut() = default;
};

}  // namespace engine
