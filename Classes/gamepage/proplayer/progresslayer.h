#ifndef COVEN_GAMEPAGE_PROPLAYER_PROGRESSLAYER_H_
#define COVEN_GAMEPAGE_PROPLAYER_PROGRESSLAYER_H_

#include "engine/base/point.h"
#include "engine/scene/layer.h"

// A side's health bar as the board sees it: the HP lives in the bar, and knives and bottles fly
// to the moving end of its active segment.
class ProgressLayer : public engine::Layer {
 public:
  // Heals by `amount`; returns the HP actually gained (never past the bar's top).
  virtual int AddProgress(int amount) = 0;
  // Loses `amount`; returns the HP actually lost (never below zero).
  virtual int SubProgress(int amount) = 0;
  virtual int hp() const = 0;
  virtual float GetRemainderPercent() const = 0;
  virtual engine::Point GetHPPosition() const = 0;
  virtual engine::Point GetPosOfPercent(float percent) const = 0;
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_PROGRESSLAYER_H_
