#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/headless/harness.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/proplayer.h"

class AnimateLayer;
class Witch;

namespace engine {
class Scene;
}

namespace sidetest {

class Side;

// What the stand-in sides were told, in order: "<frame> <side> <event>", e.g. "36 ai hit strong".
using Events = std::vector<std::string>;

// A health bar that notes every change asked of it on its side's events; it holds 0 to its
// maximum of 10000 HP, starts full and returns what it really took or gave.
class Bar : public ProgressLayer {
 public:
  static constexpr int kMaximum = 10000;

  static Bar* create(Side* side, const engine::Point& end);
  int AddProgress(int amount) override;
  int SubProgress(int amount) override;
  int hp() const override { return hp_; }
  void set_hp(int hp) { hp_ = hp; }
  float GetRemainderPercent() const override { return hp_ / static_cast<float>(kMaximum); }
  engine::Point GetHPPosition() const override { return end_; }
  engine::Point GetPosOfPercent(float) const override { return end_; }

 private:
  Side* side_ = nullptr;
  engine::Point end_;
  int hp_ = kMaximum;
};

// A battle side as the effects see it: it records every landing on it with the frame it came
// on, and it takes knife damage the way the real sides do (10 a knife, doubled while the
// attacking side's crit flag is set, 1.5 times for a strong knife, none while dodging).
class Side : public PropLayer {
 public:
  static constexpr int kKnifeDamage = 10;

  static Side* create(const std::string& name, float scale, Witch* witch, Witch* oppo_witch,
                      engine::HeadlessHarness* clock, Events* events, int seed = 5);

  using PropLayer::AddHPValue;
  using PropLayer::AddSkillValue;
  using PropLayer::SubHPValue;

  float GetScaleFactor() const override { return scale_; }
  void AddSkillValue(bool strong) override { Note(strong ? "skill strong" : "skill plain"); }
  void AddHPValue(bool strong) override { Note(strong ? "heal strong" : "heal plain"); }
  void RunHideAnimation() override {}
  void SubHPValue(bool strong) override;
  void LockPropWithInfo(HandCuffInfo* info) override;
  void InitCenterPositions() override;
  void displaySkillHurt(int n) override { Note("skill hurt " + std::to_string(n)); }
  void Combo(int) override {}

  // Lays the kinds out on the live board, rows top (5) first, one digit a column.
  void SetKinds(const std::vector<std::string>& rows);
  void Note(const std::string& event);
  int damage_taken() const { return damage_taken_; }

 private:
  Side() = default;

  std::string name_;
  float scale_ = 1;
  engine::HeadlessHarness* clock_ = nullptr;
  Events* events_ = nullptr;
  int damage_taken_ = 0;
};

// A scene with the real game pictures, the effect pool and the two stand-in sides: the player's
// (full size, with a PlayerHandler) and the opponent's (half size, with an AIHandler).
class SideTest : public ::testing::Test {
 protected:
  SideTest();
  ~SideTest() override;

  // Builds the sides with these witches (none: no witch); `with_pool` false leaves the effect
  // pool off the stage.
  void MakeSides(Witch* player_witch = nullptr, Witch* ai_witch = nullptr, bool with_pool = true);
  // Takes the sides and the pool off the scene and forgets the events.
  void TearDownSides();
  void StepSeconds(double seconds) { harness_->StepSeconds(seconds); }
  int frame() const { return static_cast<int>(harness_->frames()); }
  static int FramesFor(double seconds);
  // The events from this test's start that mention `what`.
  Events EventsWith(const std::string& what) const;

  std::unique_ptr<engine::HeadlessHarness> harness_;
  engine::Scene* scene_ = nullptr;
  AnimateLayer* pool_ = nullptr;
  Side* player_ = nullptr;
  Side* ai_ = nullptr;
  Events events_;
};

}  // namespace sidetest
