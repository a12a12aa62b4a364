#pragma once

#include "engine/action/fadeto.h"

namespace engine {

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

}  // namespace engine
