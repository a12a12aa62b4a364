// The witches on the level map: locks and the chosen icon, the messages and the preview of a
// locked witch, choosing another witch, the celebration of a witch won in battle (once), and the
// introduction of a new monster on the way to a level.
#include "data/config.h"
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "gamepage/monsterinfolayer.h"
#include "levelpage/clevelchildlayer.h"
#include "levelpage/clevelmainlayer.h"
#include "levelpage/cunlockroledialog.h"
#include "levelpage/levelrules.h"
#include "levelpage/lockrolelayer.h"
#include "levelpage/selectlayer.h"
#include "progressfixture.h"
#include "upgrade/upgradepage.h"
#include "witch/witch.h"
#include "witch/witchmanager.h"

namespace progresstest {
namespace {

using datamanager::CLevelData;

// SetUp stores the progress but leaves the map closed, so that a test can still change witches or
// monsters before OpenMap.
class WitchesTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    SetSeasonedPlayer();
    SetProgress(3, 7);
  }
  // Icon tags run on from the first witch's, so witch 2 has kFirstWitchIconTag + 2.
  engine::Node* Icon(int witch) const {
    return Map()->menu()->GetChildByTag(CLevelMainLayer::kFirstWitchIconTag + witch);
  }
  // Null when no message is open, which the tests use to see that one has closed.
  CUnlockRoleDialog* Message() const { return dynamic_cast<CUnlockRoleDialog*>(Map()->unlock_dialog()); }
  int Count(const char* sound) const {
    int n = 0;
    for (const auto& played : harness_->audio()->played_effects()) {
      if (played.find(sound) != std::string::npos) ++n;
    }
    return n;
  }
  // Finds the preview by its type among the map's direct children; null means none is open.
  LockRoleLayer* Preview() const {
    for (engine::Node* child : Map()->children()) {
      if (auto* preview = dynamic_cast<LockRoleLayer*>(child)) return preview;
    }
    return nullptr;
  }
};

TEST_F(WitchesTest, AFreshRosterShowsLocksAndTheChosenWitch) {
  OpenMap();
  // Only witch 0 starts unlocked, so locks 1 to 3 show. The chosen icon is told apart by its scale
  // of 1.2.
  for (int w = 0; w < 4; ++w) EXPECT_EQ(Map()->lock_icon(w)->visible(), w > 0) << w;
  EXPECT_FLOAT_EQ(Icon(0)->scale(), 1.2f);
  EXPECT_FLOAT_EQ(Icon(1)->scale(), 1.0f);
  EXPECT_TRUE(Map()->upgrade_item()->visible());
  EXPECT_TRUE(Map()->skill_up_effect()->visible());
}

TEST_F(WitchesTest, LockedWitchesExplainOrPreview) {
  OpenMap();
  // Witch 1 is still locked, so witch 2 can't be won yet and the message names witch 1. Witch 1
  // follows the unlocked witch 0, and her icon opens the preview further down instead.
  TapNode(Icon(2));
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->first_line()->string(), "Sorry!\nYou have to unlock the former character");
  EXPECT_EQ(Message()->second_line()->string(),
            std::string("Unlock the former character ") + config::GetWitchName(1));
  EXPECT_FALSE(Map()->menu()->enabled());
  SaveShot("map-witch-message");
  // Another message replaces the open one.
  Map()->OnWitchClick(Icon(3));
  // Counted among the children, because unlock_dialog() gives a single dialog and would not reveal
  // a second one left underneath.
  int messages = 0;
  for (engine::Node* child : Map()->children()) {
    if (child->tag() == CLevelMainLayer::kUnlockDialogTag) ++messages;
  }
  EXPECT_EQ(messages, 1);
  // A tap on the screen closes the message, and the menu and the strip take touches again.
  harness_->Tap(400, 30);
  EXPECT_EQ(Message(), nullptr);
  EXPECT_TRUE(Map()->menu()->enabled());
  EXPECT_TRUE(Strip()->buttons_touchable());

  TapNode(Icon(1));
  harness_->Step(2);
  ASSERT_NE(Preview(), nullptr);
  EXPECT_FALSE(Map()->menu()->enabled());
  SaveShot("map-witch-preview");
  Preview()->Back(nullptr);
  EXPECT_EQ(Preview(), nullptr);
  EXPECT_TRUE(Map()->menu()->enabled());
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

TEST_F(WitchesTest, ChoosingAnotherWitch) {
  // Unlocked before the map opens; otherwise a tap on her icon would bring up the preview.
  WitchManager::SharedInstance()->UnlockWitch(1);
  OpenMap();
  uintptr_t posted = 0;
  // The notification carries the witch's id as a plain number, not a pointer. Starting from 0 lets
  // a post for witch 1 be told from no post.
  engine::NotificationCenter::SharedInstance()->AddObserver(
      this, [&posted](uintptr_t object) { posted = object; }, "SelectWitchChangeName");
  TapNode(Icon(1));
  engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
  EXPECT_EQ(posted, 1u);
  EXPECT_EQ(datamanager::GetCurrentSelectWitch(), 1);
  EXPECT_FLOAT_EQ(Icon(1)->scale(), 1.2f);
  EXPECT_FLOAT_EQ(Icon(0)->scale(), 1.0f);
  EXPECT_EQ(Map()->upgrade_item()->position().x, Icon(1)->position().x);
  // The chosen witch's icon opens her upgrade page.
  TapNode(Icon(1));
  // The scene change needs frames to take effect before the new root can be looked up.
  harness_->Step(2);
  ASSERT_NE(Root<UpgradePage>(), nullptr);
  EXPECT_EQ(Root<UpgradePage>()->witch()->id(), 1);
}

TEST_F(WitchesTest, AWitchAtTheTopShowsTheFullButton) {
  Witch* ice = WitchManager::SharedInstance()->GetWitch(0);
  // Three active skills at 3 and four passive ones at 7 are the top levels; with all seven there,
  // the skill-up effect is hidden.
  for (int k = 0; k < 3; ++k) WitchManager::SharedInstance()->UpdateActiveSkill(ice, k, 3);
  for (int i = 0; i < 4; ++i) WitchManager::SharedInstance()->UpdatePassiveSkill(ice, i, 7);
  OpenMap();
  // Takes the icon's tag, not the witch's id.
  EXPECT_TRUE(Map()->IsAllSkillLevelMax(CLevelMainLayer::kFirstWitchIconTag));
  EXPECT_FALSE(Map()->skill_up_effect()->visible());
}

TEST_F(WitchesTest, TheCelebrationRunsOnceThroughAnUpgradePageVisit) {
  // The store's part of winning witch 1's level, as the battle saves it.
  WitchManager::SharedInstance()->TryUnlockWitch(1);
  // Leaves witch 1 as the win waiting to be celebrated by the next map.
  datamanager::SaveUnlockWitch(1);
  datamanager::SaveCurrentSelectWitch(1);
  datamanager::SaveMaxUnlockLevel(15);
  harness_->audio()->ClearCalls();
  OpenMap();
  // The map takes the waiting win as soon as it opens; -1 means none is left, so a later map has
  // nothing to celebrate again.
  EXPECT_EQ(datamanager::GetUnlockWitch(), -1);
  // Away to the upgrade page before the celebration ends, and back.
  Map()->OnUpgradeSkill(nullptr);
  harness_->Step(3);
  ASSERT_NE(Root<UpgradePage>(), nullptr);
  Root<UpgradePage>()->GoBack(nullptr);
  harness_->Step(3);
  ASSERT_NE(Map(), nullptr);
  // Time enough for the celebration to end after the return. A count of 1 shows that the visit to
  // the upgrade page neither lost nor repeated it.
  harness_->StepSeconds(1.5);
  EXPECT_EQ(Count("unlockwitch"), 1);
  EXPECT_EQ(datamanager::GetCurrentSelectWitch(), 1);
  // Seen by the player on the map's next visit.
  OpenMap();
  // This is a newly built map, given the same time as before, and the count must stay at 1.
  harness_->StepSeconds(1.5);
  EXPECT_EQ(Count("unlockwitch"), 1);
  EXPECT_FLOAT_EQ(Icon(1)->scale(), 1.2f);
  EXPECT_FALSE(Map()->lock_icon(1)->visible());

  // Stores the win again so that a new map celebrates once more, this time to read the message.
  datamanager::SaveUnlockWitch(1);
  OpenMap();
  harness_->StepSeconds(1.2);
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->first_line()->string(), "Congratulations!\nUnlocked new witches.");
  EXPECT_EQ(Message()->second_line()->string(),
            std::string("You got ") + config::GetWitchName(1) + " witches.");
  SaveShot("map-witch-won");
}

TEST_F(WitchesTest, ANewMonsterIsIntroducedOnceOnTheWayToItsLevel) {
  const int level = 2;
  // Monster keys run from 1 to 14, so the check below makes sure this level has a monster to
  // introduce.
  const int monster = levelrules::MonsterOf(level);
  ASSERT_GT(monster, 0);
  // SetSeasonedPlayer marked all 14 monsters as met; true makes this one new again.
  ReaderWriter::SaveBooleanToXML(datamanager::MonsterFirstKey(monster), true);
  OpenMap();
  TapLevel(level);
  harness_->Step(2);
  auto* intro =
      dynamic_cast<MonsterInfoLayer*>(Map()->GetChildByTag(CLevelMainLayer::kMonsterInfoTag));
  ASSERT_NE(intro, nullptr);
  // The default is true, so only a stored false passes: showing the introduction has already
  // marked the monster as met.
  EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML(datamanager::MonsterFirstKey(monster), true));
  SaveShot("monster-intro");
  // To the upgrade page and back: the introduction is still there.
  TapNode(intro->menu()->children()[0]);
  harness_->Step(3);
  ASSERT_NE(Root<UpgradePage>(), nullptr);
  Root<UpgradePage>()->GoBack(nullptr);
  harness_->Step(3);
  // Comparing the pointer shows that the same layer, and so the same map, came back and not a
  // rebuilt one.
  ASSERT_EQ(Map()->GetChildByTag(CLevelMainLayer::kMonsterInfoTag), intro);
  // The second item closes the introduction and goes on to the difficulty screen that the tap on
  // the level was meant to open.
  TapNode(intro->menu()->children()[1]);
  EXPECT_EQ(Map()->GetChildByTag(CLevelMainLayer::kMonsterInfoTag), nullptr);
  EXPECT_NE(Map()->GetChildByTag(CLevelMainLayer::kSelectLayerTag), nullptr);
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

TEST_F(WitchesTest, TheIntroductionMarksItsOwnMonster) {
  OpenMap();
  // Ids outside 1 to 14 give no layer; 0 and 15 are the nearest ones on either side.
  for (int monster : {0, 15, -1}) EXPECT_EQ(MonsterInfoLayer::create(monster), nullptr) << monster;
  // The selected level is 0 while the monster shown belongs to level 30. Marking by the selected
  // level would clear the wrong key, which the last two checks would catch.
  CLevelData::m_snCurSelectLevel = 0;
  const int shown = levelrules::MonsterOf(30);
  // With the same monster on both levels, the two keys would be one and the test could prove
  // nothing.
  ASSERT_NE(shown, levelrules::MonsterOf(0));
  ReaderWriter::SaveBooleanToXML(datamanager::MonsterFirstKey(shown), true);
  ReaderWriter::SaveBooleanToXML(datamanager::MonsterFirstKey(levelrules::MonsterOf(0)), true);
  Map()->AddChild(MonsterInfoLayer::create(shown));
  EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML(datamanager::MonsterFirstKey(shown), true));
  EXPECT_TRUE(ReaderWriter::LoadBooleanFromXML(
      datamanager::MonsterFirstKey(levelrules::MonsterOf(0)), true));
}

}  // namespace
}  // namespace progresstest
