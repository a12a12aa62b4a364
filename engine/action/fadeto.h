/*
 * Base for the opacity fades: subclasses choose the end through InitWithOpacity and may replace
 * the start.
 */
#pragma once

#include <cstdint>

#include "engine/action/actioninterval.h"

namespace engine {

// Changes the target's opacity to a value (0..255).
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  FadeTo* Clone() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 protected:
  FadeTo() = default;
  bool InitWithOpacity(float duration, uint8_t opacity);
  // Read from the target at each start; the default holds only until then.
  uint8_t from_ = 255;
  uint8_t to_ = 255;
};

}  // namespace engine
