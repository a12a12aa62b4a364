// The level map: its opening, energy and countdown, level taps, chests, the way on from the
// results board, and a layout that cannot be read.
#include "levelpage/clevelmainlayer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/config.h"
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/core/clock.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "gamepage/gamepage.h"
#include "levelpage/clevelchildlayer.h"
#include "levelpage/clevelscene.h"
#include "levelpage/selectlayer.h"
#include "progressfixture.h"
#include "shell/mainpage.h"

namespace progresstest {
namespace {

using datamanager::CLevelData;

constexpr int kFirstChest = 5;      // level 6
constexpr int kFirstWitchLevel = 14;  // level 15

class LevelMapTest : public ProgressTest {
 protected:
  // Null when no difficulty screen is open, so tests use it to check for its absence too.
  SelectLayer* Select() const {
    return dynamic_cast<SelectLayer*>(Map()->GetChildByTag(CLevelMainLayer::kSelectLayerTag));
  }
  std::string EnergyShown() const { return Map()->energy_label()->string(); }
};

TEST_F(LevelMapTest, FreshGameOpensOnLevelOneWithTheHint) {
  OpenMap();
  SaveShot("map-fresh");
  EXPECT_NE(Map()->GetChildByTag(CLevelMainLayer::kLeadLayerTag), nullptr);
  // The map's own menu is off while the hint is up, yet the button of level one still takes the
  // tap.
  EXPECT_FALSE(Map()->menu()->enabled());
  EXPECT_TRUE(LevelButton(0)->enabled());
  EXPECT_FALSE(LevelButton(1)->enabled());
  // Stars held, then the stars the next witch level asks for.
  EXPECT_EQ(Map()->star_label()->string(), "0;14");
  EXPECT_TRUE(Map()->lock_icon(1)->visible());
  EXPECT_FALSE(Map()->lock_icon(0)->visible());
  TapLevel(0);
  harness_->Step();
  // The tap on the level removes the hint as well as opening the difficulty screen.
  EXPECT_EQ(Map()->GetChildByTag(CLevelMainLayer::kLeadLayerTag), nullptr);
  ASSERT_NE(Select(), nullptr);
  // The screen shows the energy in its own place, the map's counter makes way.
  EXPECT_FALSE(Map()->energy_label()->visible());
  harness_->StepSeconds(1.2);
  SaveShot("difficulty-from-map");
  TapNode(Select()->item(0));
  // Choosing a difficulty must not bring the map's counter back.
  EXPECT_FALSE(Map()->energy_label()->visible());
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

TEST_F(LevelMapTest, EntryCreditsEnergyAndShowsTheCountdown) {
  SetSeasonedPlayer();
  // A unit comes every ten minutes and the rest counts on: 3 units and 12 minutes give 4, with
  // 08:00 to go. Reaching 7 ends the countdown, so 5 units and 25 minutes show no time, and 90
  // minutes on a full store add nothing.
  const struct {
    int energy;
    int minutes_ago;
    const char* shown;
    const char* time;  // null: no time display
  } cases[] = {{5, 25, "7", nullptr}, {5, 5, "5", "05:00"}, {3, 12, "4", "08:00"},
               {0, 0, "0", "10:00"},  {7, 90, "7", nullptr}, {6, 9, "6", "01:00"}};
  for (const auto& c : cases) {
    SetProgress(3, c.energy);
    // Set before the map opens, because opening it is what credits the minutes gone by.
    SetEnergy(c.energy, c.minutes_ago);
    OpenMap();
    SCOPED_TRACE(testing::Message() << c.energy << " energy, " << c.minutes_ago << " min");
    EXPECT_EQ(EnergyShown(), c.shown);
    EXPECT_EQ(Map()->time_bg()->visible(), c.time != nullptr);
    if (c.time) EXPECT_EQ(Map()->time_label()->string(), c.time);
  }
}

TEST_F(LevelMapTest, ACountdownUnitIsCreditedOnce) {
  SetSeasonedPlayer();
  SetProgress(3, 5);
  SetEnergy(5, 0);
  // Written directly, since SetEnergy works in whole minutes. At 599 of 600 seconds, one second is
  // left.
  ReaderWriter::SaveIntegerToXML(datamanager::kEnergyBeginTimeKey,
                                 static_cast<int>(engine::Clock::NowSeconds()) - 599);
  OpenMap();
  EXPECT_EQ(Map()->time_label()->string(), "00:01");
  // The fixed clock does not move with the frames, so it is set forward by hand. The step then
  // lets the map's countdown notice the tenth minute.
  engine::Clock::SetFixedTime(engine::Clock::NowSeconds() + 1);
  harness_->StepSeconds(1.1);
  EXPECT_EQ(datamanager::GetEnergyNum(), 6);
  EXPECT_EQ(Map()->time_label()->string(), "10:00");
  // Coming back at once: the ten minutes just credited are not credited again.
  OpenMap();
  EXPECT_EQ(datamanager::GetEnergyNum(), 6);
  EXPECT_EQ(Map()->time_label()->string(), "10:00");
}

TEST_F(LevelMapTest, LevelTapsAreRefusedForEnergyOrStars) {
  SetSeasonedPlayer();
  // A plain level asks only for energy. The witch level asks for a unit and 14 stars: 13 stars or
  // 0 units each refuse it.
  const struct {
    int level;
    int energy;
    int stars;        // star total held
    bool enters;      // a difficulty screen or a battle follows
  } cases[] = {{2, 3, 0, true},
               {2, 0, 0, false},
               {kFirstWitchLevel, 3, 14, true},
               {kFirstWitchLevel, 3, 13, false},
               {kFirstWitchLevel, 0, 14, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", energy " << c.energy << ", stars "
                                    << c.stars);
    SetProgress(kFirstWitchLevel, c.energy);
    ReaderWriter::SaveIntegerToXML(datamanager::kTotalStarsKey, c.stars);
    datamanager::SaveLevelStars(kFirstWitchLevel - 1, 1);
    // Saving a level's stars can change the total, so the row's number is written once more to
    // stand.
    ReaderWriter::SaveIntegerToXML(datamanager::kTotalStarsKey, c.stars);
    OpenMap();
    TapLevel(c.level);
    harness_->Step();
    const bool witch = c.level == kFirstWitchLevel;
    if (witch) {
      // A witch level starts its battle at once, for its unit.
      EXPECT_EQ(datamanager::GetEnergyNum(), c.enters ? c.energy - 1 : c.energy);
      // The battle's scene needs further frames to take over; the unit is already spent before it
      // appears.
      harness_->Step(2);
      EXPECT_EQ(Root<GamePage>() != nullptr, c.enters);
      // The map has given way to the battle, so there is no strip left to check.
      if (c.enters) continue;
    } else {
      EXPECT_EQ(Select() != nullptr, c.enters);
      EXPECT_EQ(datamanager::GetEnergyNum(), c.energy);
    }
    // A refused tap must leave the buttons usable, while an accepted one locks them.
    EXPECT_EQ(Strip()->buttons_touchable(), !c.enters);
  }
}

TEST_F(LevelMapTest, TwoTapsOnAWitchLevelInOneFrameSpendOneUnit) {
  SetSeasonedPlayer();
  SetProgress(kFirstWitchLevel, 4);
  datamanager::SaveLevelStars(kFirstWitchLevel - 1, 3);
  ReaderWriter::SaveIntegerToXML(datamanager::kTotalStarsKey, 40);
  OpenMap();
  TapLevel(kFirstWitchLevel);
  // The first tap has spent its unit, 4 to 3. Neither the second tap nor the back button may spend
  // another or undo it.
  TapNode(LevelButton(kFirstWitchLevel));
  harness_->Tap(44, 42);  // the back button in the same frame
  EXPECT_EQ(datamanager::GetEnergyNum(), 3);
}

TEST_F(LevelMapTest, WitchLevelNextToPlayShowsTheStarsItNeeds) {
  SetSeasonedPlayer();
  SetProgress(kFirstWitchLevel - 1, 7);
  datamanager::SaveIsMaxLevelUnlock(true);
  // One star for each plain level below the witch level makes 12, as two of the 14 levels are not
  // plain. That is short of the 14 needed.
  for (int i = 0; i < kFirstWitchLevel; ++i) {
    if (config::IsInPlainAI(i)) datamanager::SaveLevelStars(i, 1);
  }
  datamanager::SaveMaxUnlockLevel(kFirstWitchLevel);
  // With the flag off, the next opening of the map plays the unlock animation for the new highest
  // level.
  datamanager::SaveIsMaxLevelUnlock(false);
  OpenMap();
  EXPECT_FALSE(Strip()->buttons_touchable());
  // The flag is saved as the animation starts, not when it ends, while the buttons are still
  // locked.
  EXPECT_TRUE(datamanager::GetIsMaxLevelUnlock());
  EXPECT_TRUE(Strip()->need_star_bg()->visible());
  EXPECT_EQ(Strip()->need_star_label()->string(), "14");
  EXPECT_EQ(Map()->star_label()->string(), "12;14");
  // Long enough for the unlock animation to end and free the buttons.
  harness_->StepSeconds(1.6);
  EXPECT_TRUE(Strip()->buttons_touchable());
  SaveShot("map-witch-level-next");
}

TEST_F(LevelMapTest, GoingOnFromTheResultsBoard) {
  SetSeasonedPlayer();
  // The map moves on to the level after the one played and opens the difficulty screen if it can.
  // An opened chest is stepped over, 4 to 6. A closed one, a witch level short of stars or an
  // empty energy store still gets the marker, but no screen.
  const struct {
    const char* name;
    int played;           // the level just won
    int max_unlock;
    int energy;
    bool unlock_animation;  // "IsMaxLevelUnlock" off: the step waits for the animation
    int chosen;           // the level chosen afterwards
    bool select_shown;
  } cases[] = {
      {"plain next", 2, 3, 3, false, 3, true},
      {"plain next after the unlock animation", 2, 3, 3, true, 3, true},
      {"no energy left", 2, 3, 0, false, 3, false},
      {"an opened chest is skipped", kFirstChest - 1, kFirstChest + 1, 3, false, kFirstChest + 1,
       true},
      {"a chest to open stops there", kFirstChest - 1, kFirstChest, 3, true, kFirstChest, false},
      {"a witch level without the stars", kFirstWitchLevel - 1, kFirstWitchLevel, 3, true,
       kFirstWitchLevel, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetProgress(c.max_unlock, c.energy);
    datamanager::SaveIsMaxLevelUnlock(!c.unlock_animation);
    // These statics hand the request from the results board to the map, so they must be set before
    // it opens.
    CLevelData::m_snCurSelectLevel = c.played;
    CLevelData::m_bIsGoNextLevel = true;
    OpenMap();
    if (c.unlock_animation) harness_->StepSeconds(1.6);
    // The request is used up by one opening; left on, a later visit would move on again.
    EXPECT_FALSE(CLevelData::m_bIsGoNextLevel);
    EXPECT_EQ(CLevelData::m_snCurSelectLevel, c.chosen);
    EXPECT_EQ(Select() != nullptr, c.select_shown);
    EXPECT_EQ(Strip()->level_marker()->position(), LevelButton(c.chosen)->position());
    EXPECT_EQ(Strip()->buttons_touchable(), !c.select_shown);
    // Going on costs nothing by itself; even with the difficulty screen open, no unit has been
    // spent.
    EXPECT_EQ(datamanager::GetEnergyNum(), c.energy);
  }
}

TEST_F(LevelMapTest, AChestOpensOnceAndEnergyStopsAtSeven) {
  SetSeasonedPlayer();
  // Opening a chest needs no energy.
  for (int energy : {6, 0}) {
    // With 6 units the reward runs into the limit of 7; with 0 it shows that the tap is not
    // refused for want of energy.
    SCOPED_TRACE(energy);
    SetProgress(kFirstChest, energy);
    OpenMap();
    // Read before the tap, as the base for the reward. Box value 1 is added to the diamonds and
    // box value 2 to the energy.
    const int diamonds = datamanager::CoinManager::GetCoinNum();
    const int reward = config::GetBoxValue(kFirstChest, 1);
    TapLevel(kFirstChest);
    harness_->Step();
    ASSERT_NE(Map()->award_dialog(), nullptr);
    EXPECT_EQ(datamanager::GetEnergyNum(),
              std::min(datamanager::kMaxEnergy, energy + config::GetBoxValue(kFirstChest, 2)));
    EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), diamonds + reward);
    // Opening the chest unlocks the level behind it, as winning a level would.
    EXPECT_EQ(datamanager::GetMaxUnlockLevel(), kFirstChest + 1);
    EXPECT_EQ(Map()->time_bg()->visible(), datamanager::GetEnergyNum() < datamanager::kMaxEnergy);
    if (energy == 6) SaveShot("map-chest");
    harness_->Tap(400, 30);  // outside the reward dialog
    harness_->StepSeconds(1);
    EXPECT_EQ(Map()->award_dialog(), nullptr);
    EXPECT_TRUE(LevelButton(kFirstChest + 1)->enabled());
    // The second tap on the same chest must bring neither a dialog nor diamonds.
    TapLevel(kFirstChest);
    harness_->Step();
    EXPECT_EQ(Map()->award_dialog(), nullptr);
    EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), diamonds + reward);
  }
}

TEST_F(LevelMapTest, EveryWayOfClosingTheRewardGivesTheButtonsBack) {
  SetSeasonedPlayer();
  enum Way { kOutsideTap, kWitchIcon, kEnteringALevel, kBack };
  for (Way way : {kOutsideTap, kWitchIcon, kEnteringALevel, kBack}) {
    SCOPED_TRACE(way);
    SetProgress(kFirstChest, 3);
    OpenMap();
    TapLevel(kFirstChest);
    harness_->Step();
    ASSERT_NE(Map()->award_dialog(), nullptr);
    // Fetched while the map is surely in place, because two of the ways lead off it.
    CLevelChildLayer* strip = Strip();
    switch (way) {
      case kOutsideTap:
        harness_->Tap(400, 30);
        break;
      case kWitchIcon:
        Map()->OnWitchClick(Map()->menu()->GetChildByTag(CLevelMainLayer::kFirstWitchIconTag + 1));
        break;
      case kEnteringALevel:
        engine::NotificationCenter::SharedInstance()->PostNotification("ToDifficultySelectName");
        break;
      case kBack:
        Map()->OnGoBack(nullptr);
        break;
    }
    // Checked before any frame runs: the dialog closes, the next level opens and the marker moves
    // within the call itself.
    EXPECT_EQ(Map()->award_dialog(), nullptr);
    EXPECT_TRUE(strip->button(kFirstChest + 1)->enabled());
    EXPECT_EQ(strip->level_marker()->position(), strip->button(kFirstChest + 1)->position());
    // Going back and entering a level both leave the map, so only the other two ways must free the
    // buttons.
    if (way != kBack && way != kEnteringALevel) EXPECT_TRUE(strip->buttons_touchable());
    harness_->Step();
  }
}

TEST_F(LevelMapTest, AnUnreadableLayoutLeavesTheMapUnbuilt) {
  const std::filesystem::path folder =
      std::filesystem::path(COVEN_TEST_OUTPUT_DIR) / "progress" / "layouts";
  std::filesystem::create_directories(folder);
  const struct {
    const char* name;
    const char* text;
  } layouts[] = {
      {"broken.ccbi", "<layout><node class=\"CLevelMainLayer\""},
      {"plain.ccbi", "<layout><node class=\"Layer\"/></layout>"},
      {"members.ccbi",
       "<layout><node class=\"CLevelMainLayer\"><node class=\"Node\" member=\"LevelScrollView\"/>"
       "<node class=\"Sprite\" member=\"Menu\"/></node></layout>"},
  };
  EXPECT_EQ(CLevelScene::scene("missing.ccbi"), nullptr);
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const std::string path = (folder / layout.name).string();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // scene reads it.
    std::ofstream(path) << layout.text;
    // The three layouts fail in different ways: text cut off in the middle, a root of another
    // class, and a Sprite bound where the menu belongs. Each must give null, not a half-built map.
    EXPECT_EQ(CLevelScene::scene(path.c_str()), nullptr);
  }
  // A member of the wrong kind is reported where it is bound.
  bool reported = false;
  // The whole log is searched, since the wrong member is only one of the failures that came
  // before.
  for (const std::string& line : log_) {
    reported = reported ||
               line.find("levelpage/LevelMainLayer function:AssignLayoutMember line:217") !=
                   std::string::npos;
  }
  EXPECT_TRUE(reported);
  // Nothing of the refused layouts stays behind: the shipped one opens the map.
  CLevelScene::RunLevelScene();
  harness_->Step(2);
  EXPECT_NE(Root<CLevelMainLayer>(), nullptr);
}

}  // namespace
}  // namespace progresstest
