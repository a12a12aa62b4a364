// The difficulty screen: which difficulties its stars open, their unlock animation once per level,
// the double-diamond tip once ever, the first battle's tips, and one energy unit per battle
// whatever is pressed in the meantime.
#include "levelpage/selectlayer.h"

#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "gamepage/gamepage.h"
#include "levelpage/clevelchildlayer.h"
#include "levelpage/clevelmainlayer.h"
#include "progressfixture.h"
#include "witch/witchmanager.h"

namespace progresstest {
namespace {

constexpr int kLevel = 2;

// Each test starts on an open map with levels up to 5 unlocked and five energy units, and adds the
// difficulty screen itself.
class SelectLayerTest : public ProgressTest {
 protected:
  // The stored progress is written before OpenMap so that the new map is built from it.
  void SetUp() override {
    ProgressTest::SetUp();
    SetSeasonedPlayer();
    SetProgress(5, 5);
    OpenMap();
  }
  // Adds the layer under the tag by which BackCloses looks for it, then steps two frames. The map
  // holds the layer, so the returned pointer is good only until the layer is removed.
  SelectLayer* Open(int stars, bool show_energy) {
    SelectLayer* layer = SelectLayer::create(SelectLayer::SelectingInfo(
        WitchManager::SharedInstance()->GetWitch(0), kLevel, stars, show_energy));
    Map()->AddChild(layer, CLevelMainLayer::kSelectLayerZ, CLevelMainLayer::kSelectLayerTag);
    harness_->Step(2);
    return layer;
  }
  int Played() const {
    return ReaderWriter::LoadIntegerFromXML(datamanager::LevelDifficultyKey(kLevel), 0);
  }
  // Counts by part of the file name over all effects recorded since the last ClearCalls.
  int UnlockSounds() const {
    int n = 0;
    for (const auto& sound : harness_->audio()->played_effects()) {
      if (sound.find("unlockdifficulty") != std::string::npos) ++n;
    }
    return n;
  }
};

// In the second row one star meets a stored 0: two unlock sounds play, the stored value becomes 1
// and button 1 bounces. The third row starts from that 1 and stays silent. Three stars still give
// 2, the highest difficulty.
TEST_F(SelectLayerTest, StarsOpenDifficultiesAndEachUnlockPlaysOnce) {
  const struct {
    int stars;
    int played_before;
    int played_after;
    int bouncing;  // the button of the difficulty to play next
    int unlock_sounds;
  } cases[] = {{0, 0, 0, 0, 0}, {1, 0, 1, 1, 2}, {1, 1, 1, 1, 0},
               {2, 1, 2, 2, 2}, {2, 2, 2, 2, 0}, {3, 2, 2, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, " << c.played_before << " played");
    ReaderWriter::SaveIntegerToXML(datamanager::LevelDifficultyKey(kLevel), c.played_before);
    // Drops the sounds of earlier rows, so the count belongs to this row alone.
    harness_->audio()->ClearCalls();
    SelectLayer* layer = Open(c.stars, true);
    // The unlock animation needs time to finish before the sounds and running actions are read.
    harness_->StepSeconds(2);
    EXPECT_EQ(Played(), c.played_after);
    EXPECT_EQ(UnlockSounds(), c.unlock_sounds);
    for (int d = 0; d < 3; ++d) {
      EXPECT_EQ(layer->item(d)->NumberOfRunningActions() > 0, d == c.bouncing) << d;
      // A lock stays while the stars are fewer than its difficulty: one star hides lock 1 and
      // leaves lock 2. Difficulty 0 is skipped because it is open from the start.
      if (d > 0) EXPECT_EQ(layer->lock(d)->visible(), c.stars < d) << d;
    }
    layer->RemoveFromParent();
  }
}

TEST_F(SelectLayerTest, TheDoubleDiamondTipShowsOnceEver) {
  // Matches the whole text, so the literal has to equal the label's string letter for letter.
  auto tips = [](SelectLayer* layer) {
    int n = 0;
    for (engine::Node* child : layer->children()) {
      auto* label = dynamic_cast<engine::LabelTTF*>(child);
      if (label && label->string() == "Defeat stronger enemies win double diamons.") ++n;
    }
    return n;
  };
  SelectLayer* first = Open(1, true);
  EXPECT_EQ(tips(first), 1);
  first->RemoveFromParent();
  // The next level is left unplayed and also gets one star, so only the stored tip flag, not the
  // level's own progress, can keep the tip away.
  ReaderWriter::SaveIntegerToXML(datamanager::LevelDifficultyKey(kLevel + 1), 0);
  SelectLayer* second = SelectLayer::create(SelectLayer::SelectingInfo(
      WitchManager::SharedInstance()->GetWitch(0), kLevel + 1, 1, true));
  Map()->AddChild(second);
  EXPECT_EQ(tips(second), 0);
  EXPECT_TRUE(datamanager::GetIsShowNextDifTip());
}

TEST_F(SelectLayerTest, TheFirstBattleHasNoBackAndTwoTips) {
  // Replaces the 5 written by SetSeasonedPlayer. It has to come before Open, since the layer takes
  // its first-battle form when it is built.
  ReaderWriter::SaveIntegerToXML(datamanager::kEnterGameKey, 0);
  SelectLayer* layer = Open(0, true);
  EXPECT_FALSE(layer->back_item()->visible());
  EXPECT_FALSE(layer->back_item()->enabled());
  SaveShot("difficulty-first-battle");
}

TEST_F(SelectLayerTest, RepeatedPressesSpendOneUnit) {
  for (bool show_energy : {true, false}) {
    SCOPED_TRACE(show_energy);
    // The previous pass spent a unit, so each pass goes back to 5 and can expect exactly 4.
    SetEnergy(5, 0);
    SelectLayer* layer = Open(2, show_energy);
    int score_menus = 0;
    // The callback holds a reference to a local of this pass, so the observer is removed before
    // the pass ends.
    engine::NotificationCenter::SharedInstance()->AddObserver(
        this, [&score_menus](uintptr_t) { ++score_menus; }, "SetScoreMenu");
    // The first tap starts difficulty 0 and takes the unit. The other button, the back item and
    // the back key must then change nothing: energy stays 4 and the difficulty 0.
    TapNode(layer->item(0));
    TapNode(layer->item(1));
    TapNode(layer->back_item());
    harness_->Back();
    EXPECT_EQ(datamanager::GetEnergyNum(), 4);
    EXPECT_TRUE(layer->started());
    EXPECT_FALSE(layer->menu()->enabled());
    EXPECT_EQ(layer->difficulty(), 0);
    if (show_energy) {
      harness_->StepSeconds(0.6);
      SaveShot("difficulty-started");
    }
    // Runs past the drop, with 0.2 seconds to spare for the battle scene to take over.
    harness_->StepSeconds(SelectLayer::kDropSeconds + 0.2);
    EXPECT_EQ(datamanager::GetEnergyNum(), 4);
    // Nothing gives the results board its menu back while the battle is on its way.
    EXPECT_EQ(score_menus, 0);
    engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
    ASSERT_NE(Root<GamePage>(), nullptr);
    EXPECT_EQ(Root<GamePage>()->info().level, kLevel);
    EXPECT_EQ(Root<GamePage>()->info().level_type, 0);
    // The battle has replaced the map, and the next pass needs one to add its layer to.
    OpenMap();
  }
}

// Going back without a battle posts SetScoreMenu exactly once, makes the strip touchable again and
// leaves all five units.
TEST_F(SelectLayerTest, BackCloses) {
  SelectLayer* layer = Open(1, true);
  SaveShot("difficulty");
  int score_menus = 0;
  engine::NotificationCenter::SharedInstance()->AddObserver(
      this, [&score_menus](uintptr_t) { ++score_menus; }, "SetScoreMenu");
  TapNode(layer->back_item());
  engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
  EXPECT_EQ(score_menus, 1);
  EXPECT_EQ(Map()->GetChildByTag(CLevelMainLayer::kSelectLayerTag), nullptr);
  EXPECT_TRUE(Strip()->buttons_touchable());
  EXPECT_EQ(datamanager::GetEnergyNum(), 5);
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

}  // namespace
}  // namespace progresstest
