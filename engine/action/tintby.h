#pragma once

#include <cstdint>

#include "engine/action/actioninterval.h"

namespace engine {

// Adds signed amounts to the colour components (clamped to 0..255 when applied).
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int16_t delta_red, int16_t delta_green, int16_t delta_blue);
  TintBy* Clone() const override;
  TintBy* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 private:
  TintBy() = default;
  int16_t delta_r_ = 0, delta_g_ = 0, delta_b_ = 0;
  int16_t from_r_ = 0, from_g_ = 0, from_b_ = 0;
};

}  // namespace engine
