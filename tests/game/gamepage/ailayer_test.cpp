// The opponent's side: what its knives show and deal, its timer and keys, the player's dodge.
#include "gamepage/proplayer/ailayer.h"

#include "battlefixture.h"
#include "data/config.h"
#include "data/configtables.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/sprite.h"
#include "gamepage/gameconfig.h"
#include "gamepage/proplayer/playerlayer.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/prop.h"
#include "witch/witch.h"

namespace battletest {
namespace {

using AILayerTest = BattleTest;

// A plain opponent's knife takes what the greeting and the hurt label show: its force times the
// difficulty's rate, cut; the ice witch's weakening halves figure and damage alike.
TEST_F(AILayerTest, APlainOpponentsVolleyDealsWhatItShows) {
  const int force = config::GetPlainAIValue(0, 1);
  struct Case {
    int level_type;
    bool weakening;
  };
  const Case cases[] = {{0, false}, {1, false}, {2, false}, {1, true}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.level_type << (c.weakening ? " weak" : ""));
    scene_->RemoveAllChildren();
    StartBattle(0, c.level_type);
    SkipGreeting();
    const int d = gameconfig::ApplyPowerRate(force, c.level_type);
    // The expected figure is built knife by knife, since each knife is cut to a whole number
    // separately. With d = 21 the strong knife deals 31 and the volley 31 + 42 = 73; weakened it
    // is 15 + 10 + 10 = 35, where halving the sum would give 36.
    const int strong = static_cast<int>(1.5 * d);
    const int figure = c.weakening ? strong / 2 + 2 * (d / 2) : strong + 2 * d;
    player_->layer_info().witch->set_is_weaking(c.weakening);
    SetKinds(ai_, Quiet({{0, 0}, {0, 1}, {0, 2}}));
    ai_->prop_at(0, 2)->set_is_strong(true);
    harness_->Step(20);
    // Read before the volley starts, so the difference at the end is the damage of this volley
    // alone.
    const int hp = player_->hp_progress()->hp();
    ai_->DealConnect();
    EXPECT_EQ(player_->hurt_label()->string(), ":" + std::to_string(figure));
    // The label shows the figure at once, but health falls only when the knives land, so the
    // comparison has to wait for the board and then a further second.
    ASSERT_TRUE(StepUntil([&] { return ai_->is_settled(); }));
    StepSeconds(1.0);
    EXPECT_EQ(hp - player_->hp_progress()->hp(), figure);
    player_->layer_info().witch->set_is_weaking(false);
  }
}

TEST_F(AILayerTest, APlainOpponentsValuesGrowWithTheDifficulty) {
  for (int type : {0, 1, 2}) {
    scene_->RemoveAllChildren();
    StartBattle(0, type);
    for (int column : {2, 3, 4}) {
      EXPECT_EQ(ai_->Value(column),
                gameconfig::ApplyPowerRate(config::GetPlainAIValue(0, column), type));
    }
    // The columns from 5 on hold the time per tick for each difficulty, in tenths of a second: a
    // value of 25 would mean 2.5 seconds.
    EXPECT_FLOAT_EQ(ai_->TickSeconds(), config::GetPlainAIValue(0, 5 + type) / 10.0f);
    // Column 4 is the opponent's health at the start of the battle.
    EXPECT_EQ(ai_->hp_progress()->hp(), ai_->Value(4));
  }
}

TEST_F(AILayerTest, AKeyIsClickedOnTheTwelfthTickAndNotBefore) {
  StartBattle();
  SkipGreeting();
  SetKinds(ai_, Quiet());
  // The board is otherwise quiet, so only a click on this key can unsettle it.
  ai_->prop_at(3, 3)->ChangeToKeyState();
  harness_->Step(20);
  // Stops one tick short of kSkillTicks. The assertion ends the test at the first early click,
  // with the tick's number in the message.
  for (int tick = 1; tick < AILayer::kSkillTicks; ++tick) {
    ai_->AutoClear(0);
    ASSERT_TRUE(ai_->is_settled()) << tick;
  }
  ai_->AutoClear(0);
  EXPECT_FALSE(ai_->is_settled());
  EXPECT_FALSE(ai_->prop_at(3, 3)->sprite()->visible());
}

TEST_F(AILayerTest, ADodgedVolleyHurtsNothingAndShowsTheDodge) {
  StartBattle();
  SkipGreeting();
  // Set directly in the loaded table before the volley, because the rest of the test depends on
  // the player dodging.
  config::HideCost[0][0] = 99;
  SetKinds(ai_, Quiet({{0, 0}, {0, 1}, {0, 2}}));
  harness_->Step(20);
  const int hp = player_->hp_progress()->hp();
  ai_->DealConnect();
  EXPECT_TRUE(player_->hide_sprite()->visible());
  // The dodge flag goes after 0.6 s, but the volley's knives carry it to their landing.
  ASSERT_TRUE(StepUntil([&] { return ai_->is_settled(); }));
  StepSeconds(1.0);
  EXPECT_EQ(player_->hp_progress()->hp(), hp);
  EXPECT_FALSE(player_->is_hide());
}

TEST_F(AILayerTest, TheTimerWaitsForABusyBoard) {
  StartBattle(0, 0, false);
  SkipGreeting();
  // One swap completes a line here: with (3, 0) and (3, 1) exchanged, rows 1 to 3 of column 0
  // match. That is why the swap is expected to start at (3, 0).
  SetKinds(ai_, Quiet({{1, 0}, {2, 0}, {3, 1}}));
  harness_->Step(20);
  // A board that takes no touches counts as busy, so the tick below must pass without a swap. The
  // same call makes the swap once touches are allowed again.
  ai_->set_touch_able(false);
  ai_->AutoClear(0);
  EXPECT_TRUE(ai_->is_settled());
  ai_->set_touch_able(true);
  ai_->AutoClear(0);
  EXPECT_FALSE(ai_->is_settled());
  EXPECT_EQ(ai_->swap_from(), PropLayer::Cell(3, 0));
}

}  // namespace
}  // namespace battletest
