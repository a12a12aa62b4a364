// The ice witch's three skills on either side, overlapping casts, and a new battle mid-skill.
#include "witch/icewitch.h"

#include <algorithm>
#include <set>

#include "engine/core/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/prop.h"
#include "tests/game/gamepage/proplayer/sidefixture.h"

namespace sidetest {
namespace {

class IceWitchTest : public SideTest {
 protected:
  IceWitchTest() : ice_(new IceWitch()) {}
  ~IceWitchTest() override { ice_->Release(); }

  // The ice witch fights on the player's side, or on the opponent's.
  void MakeBattle(bool on_player_side = true) {
    if (on_player_side) {
      MakeSides(ice_, nullptr);
    } else {
      MakeSides(nullptr, ice_);
    }
    own_ = on_player_side ? player_ : ai_;
    oppo_ = on_player_side ? ai_ : player_;
  }
  static std::set<std::pair<int, int>> Held(const PropLayer* board) {
    std::set<std::pair<int, int>> held;
    for (int x = 0; x < 6; ++x) {
      for (int y = 0; y < 6; ++y) {
        if (!board->prop_at(x, y)->is_enabled()) held.insert({x, y});
      }
    }
    return held;
  }
  // The damage the other side's bar took, and the figures the own side showed.
  Events Hurt() const {
    Events hurt = EventsWith(oppo_ == ai_ ? "ai lose" : "player lose");
    for (const std::string& shown : EventsWith("skill hurt")) hurt.push_back(shown);
    return hurt;
  }
  static std::string At(double seconds, const std::string& event) {
    return std::to_string(FramesFor(seconds)) + " " + event;
  }

  IceWitch* ice_;
  Side* own_ = nullptr;
  Side* oppo_ = nullptr;
};

TEST_F(IceWitchTest, SkillsHoldTheirCellsAndHurtOnceWhenTheyLetGo) {
  struct Case {
    const char* name;
    bool on_player_side;
    int skill;
    int n;
    size_t held;     // cells held once the arrows are in
    int damage;      // one loss of the other side, shown as the skill's figure
    double release;  // seconds after the cast
  };
  for (const Case& c : {
           Case{"ice arrows", true, 0, 3, 3, 450, 3.3},
           Case{"no arrows", true, 0, 0, 0, 0, 3.3},
           Case{"storm", true, 2, 120, 4, 120, 0.9},
           Case{"ice arrows of the opponent", false, 0, 2, 2, 300, 3.3},
           Case{"storm of the opponent", false, 2, 80, 4, 80, 0.9},
       }) {
    SCOPED_TRACE(c.name);
    TearDownSides();
    ice_->Reset();
    MakeBattle(c.on_player_side);
    const size_t own_children = own_->children_count();
    const int start = frame();
    ice_->UseActiveSkill(c.skill, c.n);
    StepSeconds(0.55);
    const auto held = Held(oppo_);
    EXPECT_EQ(held.size(), c.held);
    if (c.skill == 2) {
      EXPECT_EQ(held, (std::set<std::pair<int, int>>{{1, 1}, {1, 4}, {4, 1}, {4, 4}}));
    }
    EXPECT_TRUE(Held(own_).empty());
    StepSeconds(4);
    const std::string side = c.on_player_side ? "ai" : "player";
    const std::string shower = c.on_player_side ? "player" : "ai";
    const int release = start + FramesFor(c.release);
    const Events hurt = Hurt();
    ASSERT_EQ(hurt.size(), 2u);
    EXPECT_NEAR(std::atoi(hurt[0].c_str()), release, 1);
    EXPECT_EQ(hurt[0].substr(hurt[0].find(' ') + 1), side + " lose " + std::to_string(c.damage));
    EXPECT_EQ(hurt[1].substr(hurt[1].find(' ') + 1),
              shower + " skill hurt " + std::to_string(c.damage));
    // Nothing stays held, and the storm's arrows are gone from the board.
    EXPECT_TRUE(Held(oppo_).empty());
    EXPECT_EQ(own_->children_count(), own_children);
  }
}

TEST_F(IceWitchTest, EachCastOfIceArrowsReleasesItsOwnCellsWithItsOwnFigure) {
  MakeBattle();
  ice_->UseActiveSkillOne(3);
  StepSeconds(1);
  ice_->UseActiveSkillOne(2);
  StepSeconds(0.5);
  EXPECT_EQ(Held(ai_).size(), 5u);
  StepSeconds(1.85);  // 3.35 s after the first cast
  EXPECT_EQ(Held(ai_).size(), 2u);
  StepSeconds(1);
  EXPECT_TRUE(Held(ai_).empty());
  EXPECT_EQ(EventsWith("ai lose"), (Events{At(3.3, "ai lose 450"), At(4.3, "ai lose 300")}));
}

TEST_F(IceWitchTest, ArrowsThatLandAfterTheReleaseHoldNothing) {
  MakeBattle();
  // Forty-two arrows: the last ones land after the release at 3.3 s (and share cells).
  ice_->UseActiveSkillOne(42);
  StepSeconds(3.2);
  EXPECT_EQ(Held(ai_).size(), 36u);
  StepSeconds(1);
  EXPECT_TRUE(Held(ai_).empty());
  EXPECT_EQ(EventsWith("ai lose"), (Events{At(3.3, "ai lose 6300")}));
}

TEST_F(IceWitchTest, APropHeldByTwoSkillsStaysHeldUntilBothLetGo) {
  MakeBattle();
  ice_->UseActiveSkillOne(36);  // every cell, the last arrow in at 3.1 s, released at 3.3 s
  StepSeconds(2.9);
  ice_->UseActiveSkillThree(10);  // its cells held again at 3.2 s, released at 3.8 s
  StepSeconds(0.6);
  EXPECT_EQ(Held(ai_), (std::set<std::pair<int, int>>{{1, 1}, {1, 4}, {4, 1}, {4, 4}}));
  StepSeconds(0.5);
  EXPECT_TRUE(Held(ai_).empty());
}

TEST_F(IceWitchTest, WeakeningHalvesTheOwnSideLossesForItsSeconds) {
  MakeBattle();
  const int start = frame();
  ice_->UseActiveSkillTwo(2);
  int first = -1;
  int last = -1;
  for (int i = 0; i < FramesFor(3); ++i) {
    harness_->Step();
    if (ice_->is_weaking()) {
      if (first < 0) first = frame() - start;
      last = frame() - start;
    }
  }
  EXPECT_NEAR(first, FramesFor(11.0 / 30), 1);
  EXPECT_NEAR(last, FramesFor(2 + 11.0 / 30), 1);
  // The pulses sit on the own board, the veil and its bands on the other one; all hidden again.
  EXPECT_EQ(ice_->weak_sprite(0)->parent(), player_->wood_rect());
  EXPECT_EQ(ice_->weak_bg()->parent(), ai_->wood_rect());
  EXPECT_FALSE(ice_->weak_bg()->visible());
  EXPECT_FALSE(ice_->weak_ani_sprite(2)->visible());

  // While weakened a loss of 7 becomes 3; a second cast takes over the seconds of the first.
  ice_->UseActiveSkillTwo(3);
  StepSeconds(1);
  player_->LoseHP(7);
  ice_->UseActiveSkillTwo(3);
  StepSeconds(3);
  EXPECT_TRUE(ice_->is_weaking());
  StepSeconds(0.5);
  EXPECT_FALSE(ice_->is_weaking());
  player_->LoseHP(7);
  EXPECT_EQ(EventsWith("player lose").size(), 2u);
  EXPECT_NE(EventsWith("player lose 3").size(), 0u);
  EXPECT_NE(EventsWith("player lose 7").size(), 0u);
}

TEST_F(IceWitchTest, ANewBattleMidSkillForgetsTheLastOneAndLeavesNothingBehind) {
  // A first battle warms the caches, so that the second can be counted.
  MakeBattle();
  ice_->UseActiveSkillOne(5);
  ice_->UseActiveSkillTwo(1);
  ice_->UseActiveSkillThree(50);
  StepSeconds(4);
  TearDownSides();
  harness_->Step(2);
  const long live_before = engine::Ref::LiveCount();

  // A second battle: every skill under way, then the next battle starts while this one's scene
  // is still running for a moment, as a restart does.
  ice_->Reset();
  MakeBattle();
  ice_->UseActiveSkillOne(5);
  ice_->UseActiveSkillTwo(4);
  ice_->UseActiveSkillThree(50);
  StepSeconds(0.5);
  ASSERT_TRUE(ice_->is_weaking());
  Side* old_ai = ai_;
  old_ai->Retain();
  ice_->Reset();
  EXPECT_FALSE(ice_->is_weaking());
  EXPECT_TRUE(ice_->frozen_infos().empty());
  EXPECT_TRUE(ice_->storm_infos().empty());
  EXPECT_EQ(ice_->weak_sprite(0), nullptr);
  StepSeconds(4);  // the old battle's call-backs come and do nothing
  EXPECT_TRUE(EventsWith("lose").empty());
  EXPECT_FALSE(ice_->is_weaking());

  // The old battle goes; the next one starts clean on new boards.
  events_.clear();
  TearDownSides();
  old_ai->Release();
  harness_->Step(2);
  EXPECT_EQ(engine::Ref::LiveCount(), live_before) << "the old battle's objects are gone";
  MakeBattle();
  EXPECT_TRUE(Held(ai_).empty());
  ice_->UseActiveSkillTwo(1);
  EXPECT_EQ(ice_->weak_sprite(0)->parent(), player_->wood_rect());
  StepSeconds(2);
  EXPECT_FALSE(ice_->is_weaking());
}

}  // namespace
}  // namespace sidetest
