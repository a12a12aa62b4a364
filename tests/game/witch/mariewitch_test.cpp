// Marie's three skills on either side: the power pin's doubled healing, strength's doubled knife
// force and where it goes back, the healing, and battles left in the middle of a skill.
#include "witch/mariewitch.h"

#include "data/config.h"
#include "data/tempforce.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/progresslayer.h"
#include "tests/game/witch/skillfixture.h"
#include "util/windowutil.h"
#include "witch/witchmanager.h"

namespace sidetest {
namespace {

constexpr int kLevel = 2;  // her passive level 0 on the player's side

class MarieWitchTest : public WitchSkillTest {
 protected:
  MarieWitchTest() : marie_(new MarieWitch()) { marie_->set_passive_skill(0, kLevel); }
  ~MarieWitchTest() override { marie_->Release(); }

  // The knife force her side reads.
  static int Force(bool player_side) {
    return player_side ? config::GetPassiveForceValue(1, 0, kLevel)
                       : config::GetWitchAIValueByID(1, 1);
  }
  static config::TempForceOwner Owner(bool player_side) {
    return {player_side, 1, player_side ? kLevel : 0};
  }

  MarieWitch* marie_;
};

TEST_F(MarieWitchTest, ThePowerPinDoublesBottlesForItsSecondsButNotHerHealing) {
  for (const bool player_side : {true, false}) {
    SCOPED_TRACE(player_side ? "player's side" : "opponent's side");
    MakeBattle(marie_, player_side);
    const std::string me = NameOf(own_);
    const size_t sounds = SoundCount();
    const int start = frame();
    marie_->UseActiveSkillOne(3);
    EXPECT_EQ(SoundsFrom(sounds),
              (std::vector<std::string>{"music/cm/block_skill.ogg", "music/2/skill_0.ogg"}));
    StepSeconds(1.3);
    own_->GainHP(40);  // before the pin takes hold
    StepSeconds(0.2);
    own_->GainHP(40);
    marie_->UseActiveSkillThree(300);
    EXPECT_TRUE(marie_->power_pin_sprite(1)->parent() == own_->wood_rect());
    StepSeconds(3);  // 4.5 s: the pin ended at 4.4 s
    own_->GainHP(40);
    ExpectTimeline(start, me + " gain", {{1.3, me + " gain 40"},
                                         {1.5, me + " gain 80"},
                                         {1.5, me + " gain 300"},
                                         {4.5, me + " gain 40"}});
    EXPECT_FALSE(marie_->power_pin_sprite(0)->visible());
    EXPECT_FALSE(marie_->revive_sprite()->visible());  // hidden 0.8 s after the healing
  }
}

TEST_F(MarieWitchTest, StrengthDoublesTheKnifeForceOnceAndPutsItBack) {
  for (const bool player_side : {true, false}) {
    SCOPED_TRACE(player_side ? "player's side" : "opponent's side");
    MakeBattle(marie_, player_side);
    const int plain = Force(player_side);
    const int other_side_plain = Force(!player_side);
    ASSERT_GT(plain, 0);
    const size_t sounds = SoundCount();
    marie_->UseActiveSkillTwo(4);
    EXPECT_EQ(Force(player_side), 2 * plain);
    EXPECT_EQ(config::GetTempForceValue(Owner(player_side)), plain);
    StepSeconds(2);
    marie_->UseActiveSkillTwo(4);  // within its seconds: sounds only
    EXPECT_EQ(SoundsFrom(sounds).size(), 4u);
    EXPECT_EQ(Force(player_side), 2 * plain);
    EXPECT_EQ(Force(!player_side), other_side_plain);
    StepSeconds(3.55);  // 5.55 s
    EXPECT_TRUE(marie_->is_strong_state());
    StepSeconds(0.1);  // 5.65 s, past 4 + 1.6 s
    EXPECT_FALSE(marie_->is_strong_state());
    EXPECT_EQ(Force(player_side), plain);
    // Nothing stays parked: the greeting and the upgrade pages change nothing afterwards.
    EXPECT_EQ(config::GetTempForceValue(Owner(player_side)), 0);
    config::RestoreAITempForceValues();
    config::RestorePlayerTempForceValue(1);
    EXPECT_EQ(Force(player_side), plain);
    EXPECT_EQ(Force(!player_side), other_side_plain);
    EXPECT_FALSE(marie_->flame_sprite(5)->visible());
    EXPECT_EQ(marie_->flame_sprite(5)->opacity(), 0);
  }
}

TEST_F(MarieWitchTest, AStrengthCutOffByLeavingTheBattleGoesBackOnlyIntoItsOwnEntry) {
  // The opponent Marie of a battle left mid-strength: her rows stay doubled and parked.
  MakeBattle(marie_, false);
  const int ai_plain = Force(false);
  const int player_plain = Force(true);
  marie_->UseActiveSkillTwo(5);
  LeaveBattle();
  StepSeconds(8);
  EXPECT_EQ(Force(false), 2 * ai_plain);
  // Another witch's upgrade page, and the player Marie's, leave the opponent rows alone.
  config::RestorePlayerTempForceValue(0);
  config::RestorePlayerTempForceValue(1);
  EXPECT_EQ(Force(false), 2 * ai_plain);
  EXPECT_EQ(Force(true), player_plain);

  // The next opponent Marie casts before any greeting ran: the parked value goes back first.
  MarieWitch* next = new MarieWitch();
  MakeBattle(next, false);
  next->UseActiveSkillTwo(1);
  EXPECT_EQ(Force(false), 2 * ai_plain);
  LeaveBattle();
  next->Release();
  // The greeting of the battle after puts the opponent's value back; the player's is untouched.
  config::RestoreAITempForceValues();
  EXPECT_EQ(Force(false), ai_plain);
  EXPECT_EQ(Force(true), player_plain);

  // The player's Marie leaves mid-strength: only her own page or her next battle puts it back.
  MakeBattle(marie_, true);
  marie_->UseActiveSkillTwo(5);
  LeaveBattle();
  config::RestoreAITempForceValues();
  config::RestorePlayerTempForceValue(0);
  EXPECT_EQ(Force(true), 2 * player_plain);
  EXPECT_EQ(Force(false), ai_plain);
  config::RestorePlayerTempForceValue(1);
  EXPECT_EQ(Force(true), player_plain);

  MakeBattle(marie_, true);
  marie_->UseActiveSkillTwo(5);
  LeaveBattle();
  MakeBattle(marie_, true);  // Reset at the next battle start
  EXPECT_EQ(Force(true), player_plain);
  EXPECT_FALSE(marie_->is_strong_state());
  marie_->UseActiveSkillTwo(1);
  EXPECT_EQ(Force(true), 2 * player_plain);
  StepSeconds(2.7);
  EXPECT_EQ(Force(true), player_plain);
}

TEST_F(MarieWitchTest, ANewBattleClearsThePowerPinAndBuildsItsPicturesAnew) {
  MakeBattle(marie_, true);
  marie_->UseActiveSkillOne(5);
  marie_->UseActiveSkillTwo(5);
  marie_->UseActiveSkillThree(10);
  StepSeconds(2);
  ASSERT_TRUE(marie_->is_power_pin());
  engine::Sprite* first_ring = marie_->ring_sprite();
  marie_->UseActiveSkillTwo(5);
  EXPECT_EQ(marie_->ring_sprite(), first_ring);  // reused within the battle

  // The battle is left mid-skill; its call-backs still come and do nothing.
  Side* old_player = player_;
  old_player->Retain();
  marie_->Reset();
  EXPECT_FALSE(marie_->is_power_pin());
  EXPECT_FALSE(marie_->is_strong_state());
  StepSeconds(1.2);
  EXPECT_FALSE(marie_->is_power_pin());
  TearDownSides();
  old_player->Release();

  MakeBattle(marie_, true);
  own_->GainHP(40);
  ExpectTimeline(frame(), "player gain", {{0, "player gain 40"}});
  marie_->UseActiveSkillThree(10);
  ASSERT_NE(marie_->revive_sprite(), nullptr);
  EXPECT_EQ(marie_->revive_sprite()->parent(), own_->hp_progress());
  // A healing cast when the battle is over heals nothing.
  own_->set_is_end_game(true);
  marie_->UseActiveSkillThree(10);
  EXPECT_EQ(EventsWith("gain 10").size(), 1u);
}

TEST_F(MarieWitchTest, TheHealingSweepSitsOnHerOwnBar) {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  for (const bool player_side : {true, false}) {
    SCOPED_TRACE(player_side ? "player's side" : "opponent's side");
    MakeBattle(marie_, player_side);
    const int start = frame();
    marie_->UseActiveSkillThree(5);
    EXPECT_EQ(marie_->is_left_side(), player_side);
    const engine::Sprite* sweep = marie_->revive_sprite();
    EXPECT_EQ(sweep->position(), player_side ? engine::Point(190 * sx, 457 * sy)
                                             : engine::Point(617 * sx, 454 * sy));
    EXPECT_EQ(sweep->rotation(), player_side ? 0 : 180);
    EXPECT_TRUE(sweep->visible());
    ExpectTimeline(start, NameOf(own_) + " gain", {{0, NameOf(own_) + " gain 5"}});
  }
}

TEST_F(MarieWitchTest, TheRosterAndHerWitchLevelUseHerClass) {
  EXPECT_NE(dynamic_cast<MarieWitch*>(WitchManager::SharedInstance()->GetWitch(1)), nullptr);
  Witch* opponent = WitchManager::SharedInstance()->GetAIWitch(0, 14);
  EXPECT_NE(dynamic_cast<MarieWitch*>(opponent), nullptr);
  opponent->Release();
}

}  // namespace
}  // namespace sidetest
