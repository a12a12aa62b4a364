#pragma once

#include "engine/action/fadeto.h"

namespace engine {

// Opacity to 255.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* Clone() const override;
  FadeTo* Reverse() const override;

 private:
  FadeIn() = default;
};

}  // namespace engine
