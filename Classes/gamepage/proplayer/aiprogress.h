#pragma once

#include "gamepage/proplayer/progresslayer.h"

// The opponent's health bar on the upper right, the player's mirrored; it shrinks toward its left end. Its zero means the player won.
class AIProgress : public ProgressLayer {
 public:
  static AIProgress* create(int maximum);
  bool init(int maximum);
  using ProgressLayer::init;

  engine::Point GetPosOfPercent(float percent) const override;

 private:
  AIProgress() = default;
};
