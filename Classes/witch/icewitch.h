#pragma once

#include <deque>
#include <utility>

#include "witch/lockinfo.h"
#include "witch/witch.h"

class Prop;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Witch number 0, the one every player starts with. Her skills act on the opposing board:
// skill 0 shoots ice arrows that freeze props and hurt for each of them when they thaw; skill 1
// weakens, halving the damage her own side takes for some seconds; skill 2 sends three volleys
// of storm arrows at four fixed cells and hurts once.
//
// A prop a skill holds takes no part in matches or swaps until the skill releases it. Each cast
// releases its own records with its own figures; a release, a late arrow or a later volley that
// comes after the records were released holds nothing again. Reset() at a new battle forgets
// the last battle's records and sprites, and every call-back of that battle still under way
// does nothing.
class IceWitch : public Witch {
 public:
  // One held cell; `prop` is null until the arrow lands.
  using LockInfo = ::LockInfo;

  static constexpr int kFrozenHurtPerProp = 150;
  static constexpr float kFrozenSeconds = 3.3f;
  static constexpr float kArrowSeconds = 0.3f;
  static constexpr float kArrowGap = 0.08f;
  static constexpr float kWeakDelay = 11.0f / 30.0f;
  static constexpr float kStormSeconds = 0.9f;
  static constexpr int kStormVolleys = 3;
  static constexpr int kIceHitTag = 88888;

  IceWitch();

  void WillSubHP(int* amount) override;
  void Reset() override;
  void UseActiveSkillOne(int n) override;
  void UseActiveSkillTwo(int n) override;
  void UseActiveSkillThree(int n) override;

  // A cell of the opposing board for the next ice arrow: an enabled prop that no record holds.
  std::pair<int, int> GetValidPos() const;

  const std::deque<LockInfo>& frozen_infos() const { return frozen_infos_; }
  const std::deque<LockInfo>& storm_infos() const { return storm_infos_; }
  engine::Sprite* weak_sprite(int i) const { return weak_sprites_[i]; }
  engine::Sprite* weak_bg() const { return weak_bg_; }
  engine::Sprite* weak_ani_sprite(int i) const { return weak_ani_sprites_[i]; }

 private:
  // Action call-backs (each made for its battle with ThisBattle).
  void IceOppo(int index);
  void CancelFrozen(int begin, int count);
  void RepeatWeaking();
  void ResetNode(engine::Node* node);
  void CancelWeak(int cast);
  void StormOppo(int index);
  void CancelStorm(int begin, int hurt);
  bool IsHeld(int x, int y) const;
  // Whether an unreleased record holds `prop`.
  bool IsPropHeld(const Prop* prop) const;
  // The opposing board's prop at (x, y) is held for `infos[index]`.
  void Hold(std::deque<LockInfo>* infos, int index);
  void ReleaseRecords(std::deque<LockInfo>* infos, int begin, int end, int* first_held);
  void MakeWeakSprites();

  // Index of the first record of each queue not yet released.
  int frozen_begin_ = 0;
  int storm_begin_ = 0;
  std::deque<LockInfo> frozen_infos_;
  std::deque<LockInfo> storm_infos_;
  engine::Sprite* weak_sprites_[4] = {};
  engine::Sprite* weak_bg_ = nullptr;
  engine::Sprite* weak_ani_sprites_[4] = {};
  // Counts casts of skill 1: only the latest one ends the weakening.
  int weak_cast_ = 0;
};
