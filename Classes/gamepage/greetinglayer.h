#pragma once

#include "engine/scene/layercolor.h"

class Witch;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The opening of every battle: the two sides slide in from the left and right with their
// pictures, active-skill levels and four passive values, a scroll unrolls with the level number
// and the difficulty, and a stamp marks the stronger side. It takes no touches; the battle scene
// removes it when it is over.
class GreetingLayer : public engine::LayerColor {
 public:
  struct GreetingInfo {
    GreetingInfo() = default;
    GreetingInfo(Witch* witch, int level, int level_type)
        : witch(witch), level(level), level_type(level_type) {}
    Witch* witch = nullptr;  // the player's witch, borrowed
    int level = 0;           // level index, 0 to 49
    int level_type = 0;      // difficulty, 0 to 2
  };
  static constexpr int kZOrder = 10017;
  // The battle scene removes the greeting this long after it was built.
  static constexpr float kSeconds = 2.6666667f;

  static GreetingLayer* create(const GreetingInfo& info);
  bool init(const GreetingInfo& info);
  using engine::LayerColor::init;

  int player_total() const { return player_total_; }
  int oppo_total() const { return oppo_total_; }
  // A plain opponent's value at this difficulty, as the opponent applies it
  // (gameconfig::ApplyPowerRate).
  int ScaledValue(int value) const;
  engine::Node* player_half() const { return player_half_; }
  engine::Node* oppo_half() const { return oppo_half_; }
  engine::Sprite* strong_mark() const { return strong_mark_; }

 private:
  GreetingLayer() = default;

  void AddWitchLayer();
  void AddAILayer();
  void AddScroll();
  void AddStrongMark();
  // A half's sub-layer, sliding in from `from_x` and out to `out_x` (screen units).
  engine::Node* AddHalf(float from_x, float out_x);
  // A skill slot: its frame, the skill's icon, "LV" and `number`, and the lock when `locked`.
  static void AddSkillSlot(engine::Node* half, const engine::Point& at, int witch, int skill,
                           int number, bool locked);
  // The passive panel at `at` with the four values.
  static void AddPassivePanel(engine::Node* half, const engine::Point& at, const int values[4]);

  GreetingInfo info_;
  int player_total_ = 0;
  int oppo_total_ = 0;
  engine::Node* player_half_ = nullptr;
  engine::Node* oppo_half_ = nullptr;
  engine::Sprite* strong_mark_ = nullptr;
};
