#pragma once

// The flips of a sprite target's picture, horizontal and vertical.

#include "engine/action/actioninstant.h"
#include "engine/base/create.h"

namespace engine {

class Sprite;

// What the flips share: made with the flip to set, cloned with it, reversed with the other one.
// A flip sets its axis on a Sprite target (a soft assertion for other nodes).
template <class Self>
class FlipOf : public ActionInstant {
 public:
  static Self* create(bool flip) {
    Self* action = new Self();
    action->flip_ = flip;
    return Autoreleased(action);
  }
  ActionInstant* Clone() const override { return create(flip_); }
  ActionInstant* Reverse() const override { return create(!flip_); }
  void Update(float t) override;

 protected:
  virtual void Apply(Sprite* sprite) const = 0;

  bool flip_ = false;
};

// Sets the horizontal flip.
class FlipX : public FlipOf<FlipX> {
 private:
  friend FlipOf;
  FlipX() = default;
  void Apply(Sprite* sprite) const override;
};

// Sets the vertical flip.
class FlipY : public FlipOf<FlipY> {
 private:
  friend FlipOf;
  FlipY() = default;
  void Apply(Sprite* sprite) const override;
};

extern template class FlipOf<FlipX>;
extern template class FlipOf<FlipY>;

}  // namespace engine
