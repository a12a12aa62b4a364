// The results board: which buttons a result shows, and what each of them does.
#include "gamepage/scorelayer.h"

#include <gtest/gtest.h>

#include "data/coinmanager.h"
#include "data/datamanager.h"
#include "data/firstgamemanager.h"
#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/base/log.h"
#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitem.h"
#include "engine/scene/menuitemsprite.h"
#include "levelpage/selectlayer.h"
#include "shell/cendanimate.h"
#include "widgetfixture.h"

namespace {

using widgettest::WidgetTest;

constexpr double kNoon = 1766491200;  // 23 December 2025, 12:00 UTC
// Levels count from 0 here, so this is the fourth level, whose restart goes through the difficulty
// screen.
constexpr int kPlainLevel = 3;
// A witch level: its restart spends the energy unit at once, without a difficulty screen.
constexpr int kWitchLevel = 14;

// The base constructor has already put the store in memory, so the coins and energy set up here
// touch no saved game. Its destructor gives the clock back to the system.
class ScoreLayerTest : public WidgetTest {
 protected:
  ScoreLayerTest() {
    // A fixed clock makes the energy earned per ten minutes exact, however long the test itself
    // takes.
    engine::Clock::SetFixedTime(kNoon);
    datamanager::CoinManager::DoInit();
    Listen({"kBacktoManiMenu", "kRestart", "kNextLevel", "kShowUpgradePage"});
  }
  // A result of 0 is a win and 1 a loss. The witch number 1 returns in the jingle's path and,
  // counted from one, in the log line.
  ScoreLayer* Show(int result, int level) {
    ScoreLayer::Score score;
    score.result = result;
    score.witch = 1;
    score.max_damage = 187;
    score.diamonds = 23;
    score.level = level;
    ScoreLayer* board = ScoreLayer::create(score);
    scene_->AddChild(board, ScoreLayer::kZOrder);
    harness_->Step();  // the board's buttons rise above it
    return board;
  }
  // Energy held and the minutes since its clock started.
  void SetEnergy(int units, int minutes_ago) {
    // AddEnergyNum takes a difference, so the units already held are subtracted: going from 3 to 0
    // adds -3.
    datamanager::AddEnergyNum(units - datamanager::GetEnergyNum());
    // The begin time is saved from the clock, so the clock is turned back for the save and then
    // restored. With 25 minutes the saved time lies 1500 seconds before noon.
    engine::Clock::SetFixedTime(kNoon - minutes_ago * 60.0);
    datamanager::SaveEnergyBeginTime();
    engine::Clock::SetFixedTime(kNoon);
  }
};

TEST_F(ScoreLayerTest, TheButtonsFollowTheResultAndTheLevel) {
  struct Case {
    const char* name;
    int result;
    int level;
    bool ending_seen;
    bool next, restart;
    float back_x;
  };
  // Winning a witch level hides the restart button, and losing it brings the button back. Level 49
  // is the last: after a win, next stays only while the closing story is unseen. Once back is the
  // sole button left, it moves from 131 to 268.
  const Case cases[] = {
      {"won plain", 0, kPlainLevel, false, true, true, 131},
      {"won witch", 0, kWitchLevel, false, true, false, 131},
      {"lost plain", 1, kPlainLevel, false, false, true, 131},
      {"lost witch", 1, kWitchLevel, false, false, true, 131},
      {"won last, story to come", 0, 49, false, true, false, 131},
      {"won last, story seen", 0, 49, true, false, false, 268},
      {"lost last, story seen", 1, 49, true, false, true, 131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be saved before the board is made, since the buttons are compared right after Show.
    if (c.ending_seen) datamanager::SaveIsShowEndAnim();
    ScoreLayer* board = Show(c.result, c.level);
    EXPECT_EQ(board->next_item()->visible(), c.next);
    EXPECT_EQ(board->restart_item()->visible(), c.restart);
    EXPECT_TRUE(board->back_item()->visible());
    EXPECT_FLOAT_EQ(board->back_item()->position_x(), c.back_x);
    EXPECT_TRUE(board->board_menu()->enabled());
    board->RemoveFromParent();
    // The store outlives the board, so the mark is taken back and the next row starts with the
    // story unseen.
    ReaderWriter::SaveBooleanToXML(datamanager::kShowEndAnimationKey, false);
  }
}

TEST_F(ScoreLayerTest, EachButtonPostsWhereTheBattleGoesOn) {
  struct Case {
    const char* name;
    int level;
    int energy;
    int minutes_ago;
    int button;  // 0 back, 1 restart, 2 next
    std::vector<std::string> posted;
    int energy_after;
    bool difficulty_screen;  // the unit is spent there, when a difficulty is chosen
  };
  // Energy grows by one per ten minutes. From 0 units, 25 minutes earn 2 and the restart spends
  // one, leaving 1; 5 minutes earn none, so the restart is refused and nothing is posted.
  const Case cases[] = {
      {"back", kPlainLevel, 3, 0, 0, {"kBacktoManiMenu"}, 3, false},
      {"next", kPlainLevel, 3, 0, 2, {"kNextLevel"}, 3, false},
      {"restart of a monster's level", kPlainLevel, 3, 0, 1, {}, 3, true},
      {"restart of a witch level spends its unit", kWitchLevel, 2, 0, 1, {"kRestart"}, 1, false},
      {"restart on earned units", kWitchLevel, 0, 25, 1, {"kRestart"}, 1, false},
      {"restart refused", kPlainLevel, 0, 5, 1, {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard_.clear();
    // Emptied before Show, so the record holds only this board's jingle and the press after it.
    ForgetSounds();
    SetEnergy(c.energy, c.minutes_ago);
    // Shown as a loss, because that result offers restart on plain and witch levels alike.
    ScoreLayer* board = Show(1, c.level);
    if (c.button == 2) board->next_item()->set_visible(true);  // as after a win
    // The order must match the numbers of the button field: 0 back, 1 restart, 2 next.
    engine::MenuItem* items[] = {board->back_item(), board->restart_item(), board->next_item()};
    TapNode(items[c.button]);
    EXPECT_EQ(HeardNames(), c.posted);
    EXPECT_EQ(datamanager::GetEnergyNum(), c.energy_after);
    // The jingle comes first in the record, so the press is the last entry. The refused restart
    // makes the same sound.
    EXPECT_EQ(PlayedEffects().back(), "music/menuselect.ogg");
    // The two units use up 20 of the 25 minutes. The other five are not carried over: the clock
    // starts again at noon.
    if (c.minutes_ago == 25) EXPECT_EQ(datamanager::GetEnergyBeginTime(), kNoon);
    SelectLayer* select = nullptr;
    for (engine::Node* child : scene_->children()) {
      if (auto* found = dynamic_cast<SelectLayer*>(child)) select = found;
    }
    EXPECT_EQ(select != nullptr, c.difficulty_screen);
    // The board's buttons are off while the difficulty screen lies over them; leaving that screen
    // by its back button turns them on again.
    EXPECT_EQ(board->board_menu()->enabled(), !c.difficulty_screen);
    if (select) {
      harness_->Step(2);  // the screen's buttons rise above it
      TapNode(select->back_item());
      EXPECT_TRUE(board->board_menu()->enabled());
    }
    board->RemoveFromParent();
  }
}

TEST_F(ScoreLayerTest, NextOnTheLastLevelPlaysTheClosingStoryAndMarksItSeen) {
  ScoreLayer* board = Show(0, 49);
  TapNode(board->next_item());
  EXPECT_TRUE(heard_.empty());
  // The mark is already saved when the press returns, one frame before the story's scene is
  // running.
  EXPECT_TRUE(datamanager::GetIsShowEndAnim());
  harness_->Step();
  // A fatal check, because the next line reads the first child.
  ASSERT_EQ(harness_->running_scene()->children().size(), 1u);
  EXPECT_NE(dynamic_cast<CEndAnimate*>(harness_->running_scene()->children()[0]), nullptr);
}

TEST_F(ScoreLayerTest, UpgradeNotesTheWayAndAsksForThePage) {
  std::vector<std::string> lines;
  // The sink writes into a local vector, so it must be removed before the test returns. That
  // happens ahead of the ASSERT below, which can leave early.
  engine::SetLogSink([&](engine::LogPriority, const std::string& line) { lines.push_back(line); });
  ScoreLayer* board = Show(0, kPlainLevel);
  TapNode(board->upgrade_item());
  engine::SetLogSink(nullptr);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0], widgettest::Heard("kShowUpgradePage", 1));
  bool noted = false;
  for (const std::string& line : lines) {
    // The text counts from one: witch 1 and level 3 are written as 2 and 4. Searching within the
    // line allows for other text around it.
    noted = noted || line.find("0016[[[[]]]]胜利页升级，女巫2第4关") != std::string::npos;
  }
  EXPECT_TRUE(noted);
}

TEST_F(ScoreLayerTest, TheFirstBattleLeavesOnlyTheUpgradeButton) {
  // Set before the board is made, which then starts with its menu switched off.
  datamanager::FirstGameManager::SetIsFirstStart(true);
  ScoreLayer* board = Show(0, 0);
  EXPECT_FALSE(board->board_menu()->enabled());
  TapNode(board->back_item());
  EXPECT_TRUE(heard_.empty());
  harness_->StepSeconds(0.5);  // the guide has slid in
  TapNode(board->upgrade_item());
  EXPECT_EQ(HeardNames(), std::vector<std::string>{"kShowUpgradePage"});
  // The difficulty screen closing gives the buttons back.
  engine::NotificationCenter::SharedInstance()->PostNotification("SetScoreMenu");
  // The observer runs within the post, so no frame is needed in between.
  EXPECT_TRUE(board->board_menu()->enabled());
}

TEST_F(ScoreLayerTest, TheJingleGreetsOnceAndTheDiamondsStayCurrent) {
  ScoreLayer* board = Show(0, kPlainLevel);
  EXPECT_EQ(PlayedEffects(), (std::vector<std::string>{"music/cm/win.ogg", "music/1/win.ogg"}));
  EXPECT_EQ(board->coin_label()->string(), std::to_string(datamanager::CoinManager::GetCoinNum()));
  datamanager::CoinManager::AddCoinNum(40);
  datamanager::CoinManager::SaveCurCoinNumber();
  // No frame has passed since the coins were saved, so the label is brought up to date during the
  // calls above.
  EXPECT_EQ(board->coin_label()->string(), std::to_string(datamanager::CoinManager::GetCoinNum()));

  // The upgrade page covers the battle and is left again.
  ForgetSounds();
  // Covering the scene and uncovering it makes the board leave and enter again. The record was
  // just emptied, so a second jingle would show up in it.
  harness_->director()->PushScene(engine::Scene::create());
  harness_->Step(2);
  harness_->director()->PopScene();
  harness_->Step(2);
  EXPECT_TRUE(board->is_running());
  EXPECT_TRUE(PlayedEffects().empty());
}

TEST_F(ScoreLayerTest, Pictures) {
  StartCapture();
  ScoreLayer* board = Show(0, kPlainLevel);
  harness_->StepSeconds(0.5);
  SaveShot("results_won");
  board->RemoveFromParent();
  Show(1, kWitchLevel);
  harness_->StepSeconds(0.5);
  SaveShot("results_lost");
  // The pointer to the lost board was not kept, so the whole scene is cleared before the next
  // picture.
  scene_->RemoveAllChildren();
  datamanager::FirstGameManager::SetIsFirstStart(true);
  Show(0, 0);
  harness_->StepSeconds(0.5);
  SaveShot("results_first_battle");
}

}  // namespace
