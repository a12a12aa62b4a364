#pragma once

#include "engine/base/point.h"
#include "engine/scene/layer.h"

class Witch;

// A side's skill sections: books add magic points, 1200 to a section, one section per active
// skill the side's witch has unlocked. A cast uses up every full section at once. The opponent
// keeps its points in this invisible store; the player's button derives from it. The sections
// follow the board's end-of-game and touchable flags.
class ThreeSection : public engine::Layer {
 public:
  static constexpr int kPointsPerSection = 1200;
  static constexpr int kSectionCount = 3;

  static ThreeSection* create(Witch* witch);
  // The store holds up to one section per unlocked skill of `witch` (none without a witch).
  virtual bool init(Witch* witch);
  using engine::Layer::init;

  virtual void set_is_end_game(bool is_end_game) { is_end_game_ = is_end_game; }
  virtual void set_touch_able(bool touch_able) { touch_able_ = touch_able; }
  bool is_end_game() const { return is_end_game_; }
  bool touch_able() const { return touch_able_; }
  int skill_value() const { return skill_value_; }
  int max_skill_value() const { return max_skill_value_; }

  // Where books fly: (0, 0) for the invisible store.
  virtual engine::Point GetRingCenter() const { return engine::Point(); }
  // Adds magic points, up to the store's maximum.
  virtual void AddSkillValue(int amount);
  // Uses up every full section (points of a part-filled one stay); nothing once the battle ended.
  virtual void UseSkill();
  // -1 while no section is full, else the index (0 to 2) of the skill a cast would use.
  virtual int GetCurrentSection() const { return skill_value_ / kPointsPerSection - 1; }

 protected:
  ThreeSection() = default;

  bool is_end_game_ = false;
  bool touch_able_ = true;
  int skill_value_ = 0;
  int max_skill_value_ = 0;
};
