#pragma once

// Showing, hiding and toggling the target's visibility at once.

#include "engine/action/actioninstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
 public:
  static Show* create();
  Show* Clone() const override;
  ActionInstant* Reverse() const override;
  void Update(float t) override;

 private:
  Show() = default;
};

// Makes the target invisible.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* Clone() const override;
  ActionInstant* Reverse() const override;
  void Update(float t) override;

 private:
  Hide() = default;
};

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
