#ifndef COVEN_GAMEPAGE_PROPLAYER_THREESECTION_H_
#define COVEN_GAMEPAGE_PROPLAYER_THREESECTION_H_

#include "engine/base/point.h"
#include "engine/scene/layer.h"

// A side's skill sections as the board and the sides see them: books add magic points, a full
// section casts a skill, and the sections follow the board's end-of-game and touchable flags.
class ThreeSection : public engine::Layer {
 public:
  static constexpr int kPointsPerSection = 1200;

  virtual void set_is_end_game(bool is_end_game) = 0;
  virtual void set_touch_able(bool touch_able) = 0;
  virtual void AddSkillValue(int amount) = 0;
  // Uses up every full section (points of a part-filled one stay); nothing once the battle ended.
  virtual void UseSkill() = 0;
  // -1 while no section is full, else the index (0 to 2) of the skill a cast would use.
  virtual int GetCurrentSection() const = 0;
  virtual engine::Point GetRingCenter() const = 0;
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_THREESECTION_H_
