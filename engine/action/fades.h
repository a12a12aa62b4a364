#pragma once

// The fades: the target's opacity to a value, to 255, to 0.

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
  uint8_t from_ = 255;
  uint8_t to_ = 255;
};

// Opacity from 0 to 255, whatever the opacity was before.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* Clone() const override;
  FadeTo* Reverse() const override;
  void StartWithTarget(Node* target) override;

 private:
  FadeIn() = default;
};

// Opacity from 255 to 0, whatever the opacity was before.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* Clone() const override;
  FadeTo* Reverse() const override;
  void StartWithTarget(Node* target) override;

 private:
  FadeOut() = default;
};

}  // namespace engine
