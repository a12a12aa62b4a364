#pragma once

#include "engine/action/fadeto.h"

namespace engine {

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
