#pragma once

#include "data/tempforce.h"
#include "engine/base/point.h"
#include "witch/witch.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Witch number 1. Her skills work on her own side: skill 0, the power pin, doubles the healing
// of her side for some seconds; skill 1, strength, doubles the damage of her side's knives for
// some seconds; skill 2 heals her side at once.
//
// Strength doubles the knife force in the tables where her side reads it (her passive value on
// the player's side, the opponent rows of witch 1 on the other side) and parks the plain value
// under her own entry, so that only her entry ever receives it back: when strength ends, when
// she casts it again with a value still parked (a battle left mid-strength), at the next battle
// start of the player's witch, or from the battle greeting (an opponent's) and her upgrade page
// (the player's).
class MarieWitch : public Witch {
 public:
  static constexpr int kId = 1;
  static constexpr int kFlames = 16;
  static constexpr float kPowerPinDelay = 1.4f;
  static constexpr float kStrongDelay = 1.6f;
  static constexpr float kReviveSeconds = 0.8f;

  MarieWitch();

  void SetSkillProfile() override;
  void WillAddHP(int* amount) override;
  void Reset() override;
  void UseActiveSkillOne(int n) override;
  void UseActiveSkillTwo(int n) override;
  void UseActiveSkillThree(int n) override;

  bool is_power_pin() const { return is_power_pin_; }
  bool is_strong_state() const { return is_strong_state_; }
  bool is_left_side() const { return is_left_side_; }
  engine::Sprite* power_pin_sprite(int i) const { return power_pin_sprites_[i]; }
  engine::Sprite* revive_sprite() const { return revive_sprite_; }
  engine::Sprite* ring_sprite() const { return ring_sprite_; }
  engine::Sprite* flame_sprite(int k) const { return flame_sprites_[k]; }

 private:
  // Action call-backs.
  void RepeatPower();
  void CancelPowerPin(int cast);
  void BeginStrong();
  void RepeatFlame();
  void CancelStrong();
  void CancelRevive();
  void ResetNode(engine::Node* node);

  // Whether her board is the left one (she is the player's witch).
  void TestSide();
  // The table entry her strength doubles on her side.
  config::TempForceOwner StrongOwner() const;
  int KnifeForce() const;
  // Writes the knife force of `owner`'s entry.
  void SetKnifeForce(const config::TempForceOwner& owner, int value) const;
  void MakePowerPinSprites();
  void MakeStrongSprites();
  void MakeReviveSprite();

  bool is_strong_state_ = false;
  bool is_power_pin_ = false;
  int saved_force_ = 0;
  bool is_left_side_ = false;
  engine::Sprite* power_pin_sprites_[3] = {};
  engine::Point dot_origin_;
  engine::Sprite* revive_sprite_ = nullptr;
  engine::Sprite* strong_witch_sprite_ = nullptr;
  engine::Sprite* shrink_sprite_ = nullptr;
  engine::Sprite* ring_sprite_ = nullptr;
  engine::Sprite* wing_sprite_ = nullptr;
  engine::Sprite* bless_sprites_[2] = {};
  engine::Sprite* flame_sprites_[kFlames] = {};
  // The entry strength doubled, while the doubled value is in the tables.
  config::TempForceOwner strong_owner_;
  bool strength_parked_ = false;
  // Counts casts of the power pin, so that the end of a cast taken over does nothing.
  int power_pin_cast_ = 0;
};
