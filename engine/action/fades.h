#pragma once

// The fades: the target's opacity to a value, to 255, to 0.

#include <cstdint>

#include "engine/action/actioninterval.h"
#include "engine/base/create.h"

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
  uint8_t from_ = 255;
  uint8_t to_ = 255;
};

// What the fade-in and fade-out share: made with a duration, cloned with it, reversed as
// `Opposite`; the opacity runs from kFrom to kTo whatever it was before.
template <class Self, class Opposite, uint8_t kFrom, uint8_t kTo>
class FadeOf : public FadeTo {
 public:
  static Self* create(float duration) {
    Self* action = new Self();
    action->InitWithOpacity(duration, kTo);
    return Autoreleased(action);
  }
  FadeTo* Clone() const override { return create(duration_); }
  FadeTo* Reverse() const override { return Opposite::create(duration_); }
  void StartWithTarget(Node* target) override {
    FadeTo::StartWithTarget(target);
    from_ = kFrom;
  }
};

class FadeOut;

// Opacity from 0 to 255.
class FadeIn : public FadeOf<FadeIn, FadeOut, 0, 255> {
 private:
  friend FadeOf;
  FadeIn() = default;
};

// Opacity from 255 to 0.
class FadeOut : public FadeOf<FadeOut, FadeIn, 255, 0> {
 private:
  friend FadeOf;
  FadeOut() = default;
};

}  // namespace engine
