#pragma once

// Showing, hiding and toggling the target's visibility at once.

#include "engine/action/actioninstant.h"
#include "engine/base/create.h"

namespace engine {

// What the instant actions without a value share: made, cloned, and reversed as `Opposite`.
template <class Self, class Opposite>
class InstantOf : public ActionInstant {
 public:
  static Self* create() { return Autoreleased(new Self()); }
  ActionInstant* Clone() const override { return create(); }
  ActionInstant* Reverse() const override { return Opposite::create(); }
};

class Hide;

// Makes the target visible.
class Show : public InstantOf<Show, Hide> {
 public:
  void Update(float t) override;

 private:
  friend InstantOf;
  Show() = default;
};

// Makes the target invisible.
class Hide : public InstantOf<Hide, Show> {
 public:
  void Update(float t) override;

 private:
  friend InstantOf;
  Hide() = default;
};

// Flips the target's visibility; its own reverse.
class ToggleVisibility : public InstantOf<ToggleVisibility, ToggleVisibility> {
 public:
  void Update(float t) override;

 private:
  friend InstantOf;
  ToggleVisibility() = default;
};

}  // namespace engine
