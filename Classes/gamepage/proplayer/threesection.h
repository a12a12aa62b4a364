#ifndef COVEN_GAMEPAGE_PROPLAYER_THREESECTION_H_
#define COVEN_GAMEPAGE_PROPLAYER_THREESECTION_H_

#include "engine/base/point.h"
#include "engine/scene/layer.h"

// A side's skill sections as the board sees it: books add magic points, and the sections follow
// the board's end-of-game and touchable flags.
class ThreeSection : public engine::Layer {
 public:
  virtual void set_is_end_game(bool is_end_game) = 0;
  virtual void set_touch_able(bool touch_able) = 0;
  virtual void AddSkillValue(int amount) = 0;
  virtual engine::Point GetRingCenter() const = 0;
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_THREESECTION_H_
