#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

// Turns to an angle (degrees, clockwise) the short way round and ends on that angle.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float angle);
  RotateTo* Clone() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 private:
  RotateTo() = default;
  float end_ = 0;
  float start_ = 0;
  float delta_ = 0;
};

}  // namespace engine
