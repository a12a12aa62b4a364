#pragma once

#include <deque>
#include <utility>

#include "witch/lockinfo.h"
#include "witch/witch.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Witch number 2. All three of her skills poison the opposing side: skill 0 throws five skulls
// that hold five of the opponent's props and drain it every second for five seconds; skill 1
// sends three volleys of skulls at four fixed cells and hurts once; skill 2 shoots a poisoned
// arrow that drains the opponent every second for ten seconds.
//
// Each cast drains and releases with its own figure and its own records. Records are numbered
// from the battle's first skull on; released ones are dropped from the queue. Reset() at a new
// battle forgets the records without touching the last battle's props (they go with their
// board) and makes the call-backs of that battle still under way do nothing.
class ElenaWitch : public Witch {
 public:
  using LockInfo = ::LockInfo;

  static constexpr int kId = 2;
  static constexpr int kSkulls = 5;
  static constexpr int kFlames = 16;
  static constexpr float kSkullSeconds = 5.4f;
  static constexpr float kFogSeconds = 2.1f;
  static constexpr float kArrowSeconds = 11.9f;

  ElenaWitch();

  void Reset() override;
  void UseActiveSkillOne(int n) override;
  void UseActiveSkillTwo(int n) override;
  void UseActiveSkillThree(int n) override;

  // A cell of the opposing board for the next skull: an enabled prop no skull holds.
  std::pair<int, int> GetValidPos() const;

  // The records not yet dropped, the first of them numbered skull_dropped().
  const std::deque<LockInfo>& skull_infos() const { return skull_infos_; }
  int skull_dropped() const { return skull_dropped_; }
  engine::Sprite* flame_sprite(int k) const { return flame_sprites_[k]; }
  engine::Sprite* bar_sprite(int k) const { return bar_sprites_[k]; }

 private:
  // Action call-backs; `number` counts the battle's skull records.
  void PoisonOppo(int number);
  void RepeatPioson(int hurt);
  void CancelPoison(int begin);
  void PlayPoisonFogAction(engine::Node* skull);
  void CancelPoisonRelease(int hurt);
  void PlayPoisonArrowAction();
  void ShowGreenBar();
  void RepeatFlame();
  void RepeatArrowPioson(int hurt);
  void CanclePoisonArrowAction(int cast);

  bool IsHeld(int x, int y) const;
  LockInfo& Record(int number) { return skull_infos_[number - skull_dropped_]; }
  void MakeArrowSprites();

  std::deque<LockInfo> skull_infos_;
  // Number of the first record not yet released, and of the first one still in the queue.
  int skull_begin_ = 0;
  int skull_dropped_ = 0;
  engine::Sprite* flame_sprites_[kFlames] = {};
  engine::Sprite* bar_sprites_[2] = {};
  // Counts casts of the arrow, so that the end of one a later cast took over does nothing.
  int arrow_cast_ = 0;
};
