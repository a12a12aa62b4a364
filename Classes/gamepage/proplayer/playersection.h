#pragma once

#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/threesection.h"

namespace engine {
class Menu;
class Node;
class ProgressTimer;
class Ref;
}  // namespace engine

// The player's skill sections as a round button beside the board: a ring that fills with the
// magic points, a glowing ball per full section, the icon of the skill a press would cast and a
// lock over the ring's share of the skills not yet unlocked. A press on the button posts
// "kClickSection" (the player's side casts the skill of the current section) and then uses the
// sections up.
class PlayerSection : public ThreeSection {
 public:
  struct PlayerSectionInfo {
    PlayerSectionInfo(engine::Node* parent = nullptr, Witch* witch = nullptr)
        : parent(parent), witch(witch) {}
    engine::Node* parent;  // the battle scene's layer; holds the turning ring behind the board
    Witch* witch;          // the player's witch, borrowed
  };
  // The z-order the player's side adds the button at, and the turning ring's within `parent`.
  static constexpr int kZOrder = 10003;
  static constexpr int kTurningRingZOrder = -9999;

  static PlayerSection* create(const PlayerSectionInfo& info);
  bool init(const PlayerSectionInfo& info);
  using ThreeSection::init;

  // The position of the skill icon.
  engine::Point GetRingCenter() const override;
  // A full store changes nothing, not even the ring.
  void AddSkillValue(int amount) override;
  // Nothing below one full section.
  void UseSkill() override;
  // The button's handler.
  void ClickSectionSkillArea(engine::Ref* sender);

  engine::Menu* plate_menu() const { return plate_menu_; }
  engine::Sprite* skill_icon() const { return skill_icon_; }
  engine::ProgressTimer* ring_progress() const { return ring_progress_; }
  engine::ProgressTimer* lock_progress() const { return lock_progress_; }
  engine::Sprite* ring_glow() const { return ring_glow_; }
  engine::Sprite* turning_ring() const { return turning_ring_.get(); }
  engine::Sprite* ball(int i) const { return balls_[i]; }

 private:
  PlayerSection() = default;

  float RingPercent() const;
  // Shows the full sections after the points changed from `old_value`.
  void UpdateSkillIcon(int old_value);
  // The flash around the ring and the icon's pulse of a newly filled section.
  void LoopAnimate();

  Witch* witch_ = nullptr;
  engine::Menu* plate_menu_ = nullptr;
  engine::Sprite* skill_icon_ = nullptr;
  engine::ProgressTimer* ring_progress_ = nullptr;
  engine::ProgressTimer* lock_progress_ = nullptr;  // null when every skill is unlocked
  engine::Sprite* ring_flash_ = nullptr;
  engine::Sprite* ring_glow_ = nullptr;
  engine::RefPtr<engine::Sprite> turning_ring_;  // a child of the parent
  engine::Sprite* balls_[kSectionCount] = {nullptr, nullptr, nullptr};
};
