#pragma once

#include "engine/action/actionease.h"

namespace engine {

// Slow at both ends: the first half eases in, the second eases out.
class EaseInOut : public ActionEase {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
  EaseInOut* Clone() const override;
  ActionEase* Reverse() const override;
  float Ease(float t) const override;

 private:
  EaseInOut() = default;
};

}  // namespace engine
