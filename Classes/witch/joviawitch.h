#pragma once

#include "witch/witch.h"

class Prop;

namespace engine {
class Sprite;
}  // namespace engine

// Witch number 3. Her skills are fire on the opposing side: skill 0 throws a fireball that
// explodes on the opposing board; skill 1 raises a wall of flame along its bottom that holds its
// two lowest rows and burns every second; skill 2 rains ten meteors on it.
//
// The explosions, the wall with its flashes and the meteors are made on a battle's first cast
// and reused; the fireball itself goes when it lands. Walls that overlap hold the rows together:
// the rows are let go, and the wall hidden, when the last of them ends.
class JoviaWitch : public Witch {
 public:
  static constexpr int kId = 3;
  static constexpr int kBooms = 5;
  static constexpr int kFlashes = 7;
  static constexpr int kMeteors = 10;
  static constexpr int kWallRows = 2;
  static constexpr float kFireballSeconds = 2.5f;
  static constexpr float kWallDelay = 1.7f;
  static constexpr float kWallSeconds = 6.7f;
  static constexpr float kMeteorSeconds = 3.2f;

  JoviaWitch();

  void Reset() override;
  void UseActiveSkillOne(int n) override;
  void UseActiveSkillTwo(int n) override;
  void UseActiveSkillThree(int n) override;

  engine::Sprite* flame_wall_sprite() const { return flame_wall_sprite_; }
  engine::Sprite* lighting_sprite(int k) const { return lighting_sprites_[k]; }
  engine::Sprite* meteor_sprite(int k) const { return meteor_sprites_[k]; }

 private:
  // Action call-backs.
  void BeginFlameExplosion(int hurt);
  void BeginFlameBall();
  void FlameHurt(int hurt);
  void CancelFlameBall();
  void CancelAerolite(int hurt);

  void MakeBoomSprites();
  void MakeWallSprites();
  void MakeMeteorSprites();

  engine::Sprite* boom_sprites_[kBooms] = {};
  engine::Sprite* flame_wall_sprite_ = nullptr;
  engine::Sprite* lighting_sprites_[kFlashes] = {};
  engine::Sprite* meteor_sprites_[kMeteors] = {};
  engine::Sprite* aerolite_sprites_[kMeteors] = {};
  // Walls standing now.
  int walls_ = 0;
};
