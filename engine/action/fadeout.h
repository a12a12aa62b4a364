#pragma once

#include "engine/action/fadeto.h"

namespace engine {

// Opacity to 0.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* Clone() const override;
  FadeTo* Reverse() const override;

 private:
  FadeOut() = default;
};

}  // namespace engine
