/*
 * Declares an instant flip that keeps no state of its own; it works from the target's visibility
 * when updated.
 */
#pragma once

#include "engine/action/actioninstant.h"

namespace engine {

// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  ToggleVisibility* Clone() const override;
  ActionInstant* Reverse() const override;
  void Update(float t) override;

 private:
  ToggleVisibility() = default;
};

}  // namespace engine
