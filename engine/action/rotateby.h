/*
 * Declares a relative turn that holds the angle to add and the rotation read at each start, so one
 * action can run repeatedly.
 */
#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

// Turns by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float delta_angle);
  RotateBy* Clone() const override;
  RotateBy* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 private:
  RotateBy() = default;
  float delta_ = 0;
  float start_ = 0;
};

}  // namespace engine
