// Elena's three poisons on either side: the skulls' holds and drains, the volleys, the arrow's
// ten ticks, overlapping casts and a battle left mid-skill.
#include "witch/elenawitch.h"

#include "engine/scene/sprite.h"
#include "gamepage/proplayer/prop.h"
#include "tests/game/witch/skillfixture.h"
#include "witch/witchmanager.h"

namespace sidetest {
namespace {

class ElenaWitchTest : public WitchSkillTest {
 protected:
  ElenaWitchTest() : elena_(new ElenaWitch()) {}
  ~ElenaWitchTest() override { elena_->Release(); }

  // Puts the two boards at their own drawing orders, so that a raise shows.
  void SetOrders() {
    own_->set_z_order(3);
    oppo_->set_z_order(5);
  }

  ElenaWitch* elena_;
};

TEST_F(ElenaWitchTest, EachSkillDrainsOnItsTimeline) {
  struct Case {
    const char* name;
    int skill;
    int n;
    std::vector<Timed> losses;  // "<side> lose <amount>" of the other side
    size_t held;                // props held half a second into the cast
  };
  const std::vector<Case> cases = {
      {"skulls", 0, 10, {{1, "50"}, {2, "50"}, {3, "50"}, {4, "50"}, {5, "50"}}, 5},
      {"volleys", 1, 70, {{2.1, "70"}}, 0},
      {"poisoned arrow",
       2,
       30,
       {{1.9, "30"}, {2.9, "30"}, {3.9, "30"}, {4.9, "30"}, {5.9, "30"}, {6.9, "30"},
        {7.9, "30"}, {8.9, "30"}, {9.9, "30"}, {10.9, "30"}},
       0},
  };
  for (const Case& c : cases) {
    for (const bool player_side : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (player_side ? " of the player" : " of the opponent"));
      MakeBattle(elena_, player_side);
      SetOrders();
      const std::string them = NameOf(oppo_);
      const std::string me = NameOf(own_);
      const size_t own_children = own_->children_count();
      const size_t oppo_children = oppo_->children_count();
      const size_t sounds = SoundCount();
      const int start = frame();
      elena_->UseActiveSkill(c.skill, c.n);
      EXPECT_EQ(SoundsFrom(sounds), (std::vector<std::string>{
                                        "music/cm/block_skill.ogg",
                                        "music/2/skill_" + std::to_string(c.skill) + ".ogg"}));
      StepSeconds(0.5);
      EXPECT_EQ(Held(oppo_).size(), c.held);
      EXPECT_TRUE(Held(own_).empty());
      if (c.skill != 2) EXPECT_EQ(own_->z_order(), 7);  // above the other board
      StepSeconds(12);
      std::vector<Timed> losses;
      std::vector<Timed> shown;
      for (const Timed& loss : c.losses) {
        losses.push_back({loss.first, them + " lose " + loss.second});
        shown.push_back({loss.first, me + " skill hurt " + loss.second});
      }
      ExpectTimeline(start, them + " lose", losses);
      ExpectTimeline(start, me + " skill hurt", shown);
      EXPECT_TRUE(Held(oppo_).empty());
      EXPECT_EQ(own_->z_order(), 3);
      // The skulls, arrows, fog and light are gone from both boards.
      EXPECT_EQ(own_->children_count(), own_children);
      EXPECT_EQ(oppo_->children_count(), oppo_children);
    }
  }
}

TEST_F(ElenaWitchTest, SkullsHoldFiveDifferentCellsAndTheirRecordsAreDroppedOnRelease) {
  MakeBattle(elena_, true);
  elena_->UseActiveSkillOne(10);
  StepSeconds(0.5);
  const auto held = Held(ai_);
  EXPECT_EQ(held.size(), 5u);
  EXPECT_EQ(elena_->skull_infos().size(), 5u);
  // A second cast picks five other cells.
  elena_->UseActiveSkillOne(10);
  StepSeconds(0.5);
  EXPECT_EQ(Held(ai_).size(), 10u);
  StepSeconds(4.5);  // 5.5 s: the first cast let go
  EXPECT_EQ(Held(ai_).size(), 5u);
  EXPECT_EQ(elena_->skull_dropped(), 5);
  EXPECT_EQ(elena_->skull_infos().size(), 5u);
  StepSeconds(0.5);
  EXPECT_TRUE(Held(ai_).empty());
  EXPECT_TRUE(elena_->skull_infos().empty());
  EXPECT_EQ(EventsWith("ai lose 50").size(), 10u);
}

TEST_F(ElenaWitchTest, OverlappingRaisesLeaveTheBoardAtItsOwnOrder) {
  MakeBattle(elena_, true);
  SetOrders();
  elena_->UseActiveSkillThree(5);  // level with the other board until the arrow lands (1.8 s)
  StepSeconds(0.5);
  elena_->UseActiveSkillOne(5);  // above it until 5.9 s
  elena_->UseActiveSkillTwo(5);  // until 2.6 s
  EXPECT_EQ(player_->z_order(), 7);
  StepSeconds(2.5);
  EXPECT_EQ(player_->z_order(), 7);
  StepSeconds(3);
  EXPECT_EQ(player_->z_order(), 3);
}

TEST_F(ElenaWitchTest, ASecondArrowShowsItsFlamesAndBarsAgain) {
  MakeBattle(elena_, false);
  elena_->UseActiveSkillThree(1);
  StepSeconds(12);
  engine::Sprite* bar = elena_->bar_sprite(1);
  EXPECT_FALSE(bar->visible());
  elena_->UseActiveSkillThree(1);
  StepSeconds(2.4);  // the bars come 0.5 s after the arrow lands
  EXPECT_EQ(elena_->bar_sprite(1), bar);  // made once per battle
  EXPECT_TRUE(bar->visible());
  EXPECT_EQ(bar->opacity(), 255);
  EXPECT_EQ(elena_->flame_sprite(3)->opacity(), 255);
  EXPECT_EQ(bar->parent(), player_->wood_rect());
  // A cast made while the first still burns keeps burning past the first one's end.
  elena_->UseActiveSkillThree(1);
  StepSeconds(9.6);  // 12 s after the second cast, 9.6 s after the third
  EXPECT_TRUE(bar->visible());
  StepSeconds(2.4);
  EXPECT_FALSE(bar->visible());
}

TEST_F(ElenaWitchTest, NoDrainOnceTheBattleIsOverNorFromALeftBattle) {
  MakeBattle(elena_, true);
  elena_->UseActiveSkillOne(10);
  elena_->UseActiveSkillThree(10);
  StepSeconds(2.5);
  ASSERT_EQ(EventsWith("ai lose").size(), 3u);
  player_->set_is_end_game(true);
  StepSeconds(10);
  EXPECT_EQ(EventsWith("ai lose").size(), 3u);

  // Left mid-skull: the old board's props stay as they are, the new battle starts clean, and
  // the old battle's call-backs do nothing.
  MakeBattle(elena_, true);
  elena_->UseActiveSkillOne(10);
  elena_->UseActiveSkillTwo(10);
  StepSeconds(0.6);
  Side* old_ai = ai_;
  old_ai->Retain();
  const auto held = Held(old_ai);
  ASSERT_EQ(held.size(), 5u);
  elena_->Reset();
  EXPECT_TRUE(elena_->skull_infos().empty());
  StepSeconds(6);
  EXPECT_EQ(Held(old_ai), held);
  EXPECT_TRUE(EventsWith("ai lose").empty());
  TearDownSides();
  old_ai->Release();
  MakeBattle(elena_, true);
  elena_->UseActiveSkillOne(10);
  StepSeconds(1.05);
  EXPECT_EQ(Held(ai_).size(), 5u);
  ExpectTimeline(frame() - FramesFor(1.05), "ai lose", {{1, "ai lose 50"}});
}

TEST_F(ElenaWitchTest, HerWitchLevelUsesHerClass) {
  EXPECT_NE(dynamic_cast<ElenaWitch*>(WitchManager::SharedInstance()->GetWitch(2)), nullptr);
  Witch* opponent = WitchManager::SharedInstance()->GetAIWitch(0, 29);
  EXPECT_NE(dynamic_cast<ElenaWitch*>(opponent), nullptr);
  opponent->Release();
}

}  // namespace
}  // namespace sidetest
