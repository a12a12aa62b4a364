#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

// Multiplies the target's scale by the factors over the duration.
class ScaleBy : public ActionInterval {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factor_x, float factor_y);
  ScaleBy* Clone() const override;
  ScaleBy* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 private:
  ScaleBy() = default;
  float factor_x_ = 1, factor_y_ = 1;
  float start_x_ = 1, start_y_ = 1;
};

}  // namespace engine
