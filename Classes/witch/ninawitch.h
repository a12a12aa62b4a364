#pragma once

#include "witch/witch.h"

namespace engine {
class Sprite;
}  // namespace engine

// Witch number 4. Her skills are dark magic: skill 0, absorb, sends a bat swarm at the
// opponent's HP bar and hurts; skill 1, sacrifice, costs her own HP and hurts the opponent twice
// as much; skill 2, power absorb, drains a share of the opponent's remaining HP and heals her by
// what the opponent really lost.
//
// Every picture is made, hidden, on its skill's first cast in a battle and reused; what a cast
// animates is set back to its start at every cast.
class NinaWitch : public Witch {
 public:
  static constexpr int kId = 4;
  static constexpr int kFlames = 16;
  static constexpr float kBeginDelay = 1.7f;
  static constexpr float kAbsorbSeconds = 2.8f;
  static constexpr float kSacrificeSeconds = 3.4f;
  static constexpr float kPowerSeconds = 3.7f;

  NinaWitch();

  void Reset() override;
  void UseActiveSkillOne(int n) override;
  void UseActiveSkillTwo(int n) override;
  void UseActiveSkillThree(int n) override;

  // What power absorb at `percent` takes from a bar with `remainder` (0 to 1) of `maximum` HP.
  static int PowerDrain(float remainder, int maximum, int percent);

  engine::Sprite* absorb_bat_sprite() const { return absorb_bat_sprite_; }
  engine::Sprite* oppo_ring_sprite(int k) const { return oppo_ring_sprites_[k]; }
  engine::Sprite* frame_sprite(int k) const { return frame_sprites_[k]; }

 private:
  // Action call-backs.
  void BeginAbsorb();
  void CancelAbsorb(int hurt);
  void BeginSacrifice();
  void CancelSacrifice(int hurt);
  void BeginPower();
  void CancelPower(int percent);

  void MakeAbsorbSprites();
  void MakeSacrificeSprites();
  void MakePowerSprites();
  // The own board runs `begin` after the skills' common wait.
  void BeginAfterWait(void (NinaWitch::*begin)());

  engine::Sprite* absorb_ring_sprite_ = nullptr;
  engine::Sprite* absorb_suck_sprite_ = nullptr;
  engine::Sprite* absorb_lighting_sprite_ = nullptr;
  engine::Sprite* absorb_bat_sprite_ = nullptr;
  engine::Sprite* crow_sprites_[4] = {};
  engine::Sprite* sacrifice_bg_sprite_ = nullptr;
  engine::Sprite* route_sprite_ = nullptr;
  engine::Sprite* ring_sprites_[2] = {};
  engine::Sprite* kill_ring_sprites_[2] = {};
  engine::Sprite* oppo_ring_sprites_[3] = {};
  engine::Sprite* sacrifice_dance_sprite_ = nullptr;
  engine::Sprite* power_ring_sprites_[2] = {};
  engine::Sprite* power_suck_sprites_[4] = {};
  engine::Sprite* power_dance_sprite_ = nullptr;
  engine::Sprite* frame_sprites_[4] = {};
  engine::Sprite* flame_sprites_[kFlames] = {};
  engine::Sprite* spark_sprites_[3] = {};
};
