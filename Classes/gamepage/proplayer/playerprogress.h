#pragma once

#include "gamepage/proplayer/progresslayer.h"

// The player's health bar on the upper left; it shrinks toward its right end. Its zero means the player lost.
class PlayerProgress : public ProgressLayer {
 public:
  static PlayerProgress* create(int maximum);
  bool init(int maximum);
  using ProgressLayer::init;

  engine::Point GetPosOfPercent(float percent) const override;

 private:
  PlayerProgress() = default;
};
