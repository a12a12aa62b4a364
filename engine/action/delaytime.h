/*
 * An interval action that only lets time pass; its reverse is again a DelayTime of equal length.
 */
#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* Clone() const override;
  DelayTime* Reverse() const override;
  void Update(float t) override;

 private:
  DelayTime() = default;
};

}  // namespace engine
