#ifndef COVEN_GAMEPAGE_PROPLAYER_PLAYERPROGRESS_H_
#define COVEN_GAMEPAGE_PROPLAYER_PLAYERPROGRESS_H_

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

#endif  // COVEN_GAMEPAGE_PROPLAYER_PLAYERPROGRESS_H_
