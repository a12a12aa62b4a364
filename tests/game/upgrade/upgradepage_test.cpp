// The upgrade page and its confirmation: purchases at the exact cost, one diamond short,
// cancelled and at the top level; a locked skill; browsing within the witches; one way back
// whatever arrives in one frame; the first-start guidance's way to the map.
#include "upgrade/upgradepage.h"

#include "../levelpage/progressfixture.h"
#include "data/config.h"
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "data/tempforce.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "levelpage/clevelmainlayer.h"
#include "upgrade/skillitem.h"
#include "upgrade/upgradedialog.h"
#include "witch/witch.h"
#include "witch/witchmanager.h"

namespace progresstest {
namespace {

constexpr int kAttackRow = 0;  // passive skill 0
// Rows 0 to 2 are passive skills and the active ones follow, so row 3 is active skill 0 and row 5
// is active skill 2.
constexpr int kFirstActiveRow = 3;

class UpgradePageTest : public ProgressTest {
 protected:
  // The map is opened here so that the pages pushed by the tests lie on top of it, and going back
  // has a scene to return to.
  void SetUp() override {
    ProgressTest::SetUp();
    SetSeasonedPlayer();
    SetProgress(3, 7);
    OpenMap();
  }
  Witch* Ice() const { return WitchManager::SharedInstance()->GetWitch(0); }
  // Pushes the page over the running scene and waits until its slide is over, because TapNode aims
  // at where a node is at that moment. Returns null when another scene is in front.
  UpgradePage* Push(int witch = 0) {
    harness_->director()->PushScene(
        UpgradePage::scene(WitchManager::SharedInstance()->GetWitch(witch), 1));
    harness_->Step();
    harness_->StepSeconds(UpgradePage::kSlideSeconds + 0.1);
    return Root<UpgradePage>();
  }
  void SetDiamonds(int n) { datamanager::CoinManager::SaveCoinNum(n); }
  // Finds a button by its order in the dialog's first menu: 0 confirms or closes, 1 cancels. A row
  // must have been tapped before, as the page has no dialog until then.
  engine::MenuItem* DialogButton(int i) const {
    UpgradeDialog* dialog = Root<UpgradePage>()->upgrade_dialog();
    return static_cast<engine::MenuItem*>(dialog->GetMenus().front()->children()[i]);
  }
  // Waits for the panel to finish its drop, so that the next tap on a button meets it at rest.
  void TapRow(int row) {
    TapNode(Root<UpgradePage>()->row(row));
    harness_->StepSeconds(UpgradeDialog::kDropSeconds + 0.05);
  }
};

// A parked force is the plain value kept aside while the table holds a changed one. Opening witch
// 0's page must leave witch 1's changed value alone; opening witch 1's page puts the plain value
// back and empties the parking place, which then reads 0. Values parked for the opponent's side
// are not touched by either page.
TEST_F(UpgradePageTest, AParkedKnifeForceGoesBackOnlyOnItsOwnWitchsPage) {
  // Marie's strength was cut off on the player's side, and an opponent Marie's too.
  const int level = WitchManager::SharedInstance()->GetWitch(1)->GetPassiveSkill(0);
  const int plain = config::GetPassiveForceValue(1, 0, level);
  const int ai_plain = config::GetWitchAIValueByID(1, 1);
  config::ParkTempForceValue({true, 1, level}, plain);
  // Doubling only makes the table differ from the parked value, so the checks can tell which of
  // the two is in place.
  config::SetWitchPassiveForceValue(1, 0, level, 2 * plain);
  config::ParkTempForceValue({false, 1, 0}, ai_plain);
  config::SetAIPassiveForceValue(1, 2 * ai_plain);
  const int ice_force = config::GetPassiveForceValue(0, 0, Ice()->GetPassiveSkill(0));
  Push(0);
  EXPECT_EQ(config::GetPassiveForceValue(1, 0, level), 2 * plain);
  EXPECT_EQ(config::GetPassiveForceValue(0, 0, Ice()->GetPassiveSkill(0)), ice_force);
  harness_->Back();
  harness_->StepSeconds(0.5);
  Push(1);
  EXPECT_EQ(config::GetPassiveForceValue(1, 0, level), plain);
  EXPECT_EQ(config::GetTempForceValue({true, 1, level}), 0);
  // The opponent's value waits for the next greeting.
  EXPECT_EQ(config::GetWitchAIValueByID(1, 1), 2 * ai_plain);
  EXPECT_EQ(config::GetTempForceValue({false, 1, 0}), ai_plain);
}

TEST_F(UpgradePageTest, PurchasesAtTheCostOnlyAndNothingForFree) {
  enum Answer { kOk, kNo };
  const struct {
    const char* name;
    int row;
    int level;  // the skill's level before
    // 0 gives the player exactly the cost and 1 gives one diamond less, the two sides of the
    // limit. Not used for the cases at the top level.
    int diamonds_short;  // diamonds below the cost
    Answer answer;
    UpgradeDialog::DialogMode mode;
    bool bought;
  } cases[] = {
      {"passive, exact cost", kAttackRow, 0, 0, kOk, UpgradeDialog::kConfirm, true},
      {"passive level 6 to 7", kAttackRow, 6, 0, kOk, UpgradeDialog::kConfirm, true},
      {"passive, one short", kAttackRow, 2, 1, kOk, UpgradeDialog::kNotEnoughDiamonds, false},
      {"passive, cancelled", kAttackRow, 2, 0, kNo, UpgradeDialog::kConfirm, false},
      {"passive at the top", kAttackRow, 7, 0, kOk, UpgradeDialog::kMessage, false},
      {"active, exact cost", kFirstActiveRow, 0, 0, kOk, UpgradeDialog::kConfirm, true},
      {"active, one short", kFirstActiveRow, 1, 1, kOk, UpgradeDialog::kNotEnoughDiamonds, false},
      {"active at the top", kFirstActiveRow, 3, 0, kOk, UpgradeDialog::kMessage, false},
  };
  // The cases share one roster and one map, so each sets the skill and the diamonds itself before
  // the page is pushed, and pops the page at its end.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool active = c.row == kFirstActiveRow;
    WitchManager* roster = WitchManager::SharedInstance();
    if (active) {
      roster->UpdateActiveSkill(Ice(), 0, c.level);
    } else {
      roster->UpdatePassiveSkill(Ice(), 0, c.level);
    }
    const bool top = c.mode == UpgradeDialog::kMessage;
    // Costs are looked up by the level the skill has now: the entry for level 6 pays for the step
    // to 7. At the top there is no next step, so no cost is looked up, and 50 diamonds are held to
    // show that none are taken.
    const int cost = top ? 0
                         : (active ? config::GetActiveUpgradeCost(0, 0, c.level)
                                   : config::GetPassiveUpgradeCost(0, 0, c.level));
    const int held = top ? 50 : cost - c.diamonds_short;
    SetDiamonds(held);
    UpgradePage* page = Push();
    // The sum tells both the kind and the number of results: 1 is one payment, 100 one cancel, 0
    // none at all, while 2 or 101 would mean that one tap was answered twice.
    int outcomes = 0;
    engine::NotificationCenter::SharedInstance()->AddObserver(
        this, [&outcomes](uintptr_t object) { outcomes += object == 1 ? 1 : 100; },
        "kQueryPayResultName");
    TapRow(c.row);
    UpgradeDialog* dialog = page->upgrade_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->mode(), c.mode);
    // The panel dropped in from its parked place onto the screen.
    EXPECT_LT(dialog->panel()->position().y, 480);
    // The question for the last step must name the force of level 7, the highest passive level.
    if (c.level == 6) {
      EXPECT_NE(dialog->text_label()->string().find(
                    std::to_string(config::GetPassiveForceValue(0, 0, 7))),
                std::string::npos);
    }
    TapNode(DialogButton(c.answer == kOk ? 0 : 1));
    // The observer refers to `outcomes`, a local of this round, so it has to go before the round
    // ends. Otherwise the next case would also be counted here.
    engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
    // A confirmed spend posts object 1 (a message's OK spends its cost of 0), a cancel posts no
    // object, too few diamonds post nothing.
    EXPECT_EQ(outcomes, c.answer == kNo ? 100 : (c.bought || top ? 1 : 0));
    const int level_after = active ? Ice()->GetActiveSkill(0) : Ice()->GetPassiveSkill(0);
    // Level and diamonds change together or not at all.
    EXPECT_EQ(level_after, c.bought ? c.level + 1 : c.level);
    EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), c.bought ? held - cost : held);
    SkillItem* row = page->row(c.row);
    if (c.bought) {
      // The label counts levels from 1 and follows late. After buying level 1 from level 0 it
      // still reads "1", and "2" once the delay is over.
      EXPECT_EQ(row->level_label()->string(), std::to_string(c.level + 1));
      harness_->StepSeconds(SkillItem::kLevelStepDelay + 0.05);
      EXPECT_EQ(row->level_label()->string(), std::to_string(c.level + 2));
      // The step from 6 to 7 was the last, so the row shows it is done and no longer offers a mark
      // or a cost.
      if (c.level == 6) {
        EXPECT_TRUE(row->done_label()->visible());
        EXPECT_FALSE(row->upgrade_mark()->visible());
        EXPECT_FALSE(row->cost_label()->visible());
      }
      // After a purchase the dialog stays for a while before it leaves. The other outcomes get no
      // such wait, so their panel must be parked again as soon as the button is tapped.
      harness_->StepSeconds(1.6);
      EXPECT_FALSE(dialog->visible());
    }
    // The panel is parked again, so the next question drops in onto the screen.
    EXPECT_EQ(dialog->panel()->position(), dialog->parked_position());
    page->GoBack(nullptr);
    harness_->Step(2);
  }
}

TEST_F(UpgradePageTest, TooFewDiamondsThenAPurchaseShowsTheNextQuestion) {
  SetDiamonds(0);
  UpgradePage* page = Push();
  TapRow(kAttackRow);
  TapNode(DialogButton(0));
  EXPECT_FALSE(page->upgrade_dialog()->visible());
  // The diamonds change while the page stays open, so the second tap on the row has to judge the
  // purchase anew instead of repeating the earlier refusal.
  SetDiamonds(1000);
  TapRow(kAttackRow);
  UpgradeDialog* dialog = page->upgrade_dialog();
  EXPECT_EQ(dialog->mode(), UpgradeDialog::kConfirm);
  // The second drop must end 400 below the parked place, as a first one would. A panel not put
  // back after the refusal would show up here.
  EXPECT_FLOAT_EQ(dialog->panel()->position().y, dialog->parked_position().y - 400);
  SaveShot("upgrade-confirm");
  TapNode(DialogButton(0));
  harness_->StepSeconds(1.2);
  SaveShot("upgrade-success");
  EXPECT_EQ(Ice()->GetPassiveSkill(0), 1);
}

TEST_F(UpgradePageTest, ALockedActiveSkillCannotBeTouched) {
  UpgradePage* page = Push();
  const int locked_row = kFirstActiveRow + 2;
  ASSERT_FALSE(Ice()->skill_unlocked(2));
  SkillItem* row = page->row(locked_row);
  EXPECT_TRUE(row->lock_bg()->visible());
  EXPECT_EQ(row->effect_label()->string(), config::GetActiveSkill(0, 2, 4));
  EXPECT_FALSE(row->mark_pulsing());
  TapNode(row);
  // Null, not just hidden: the tap on the locked row never got as far as making a dialog.
  EXPECT_EQ(page->upgrade_dialog(), nullptr);
  SaveShot("upgrade");
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

TEST_F(UpgradePageTest, BrowsingStaysWithinTheWitches) {
  UpgradePage* page = Push();
  EXPECT_FALSE(page->left_item()->visible());
  EXPECT_TRUE(page->right_item()->visible());
  // The taps do not wait for the slides, and they go on after the last witch is reached. Those
  // left over aim at a hidden arrow and must change nothing.
  for (int i = 0; i < 5; ++i) TapNode(page->right_item());
  EXPECT_EQ(page->witch()->id(), UpgradePage::kLastBrowsableWitch);
  EXPECT_FALSE(page->right_item()->visible());
  EXPECT_TRUE(page->left_item()->visible());
  harness_->StepSeconds(2 * UpgradePage::kSlideSeconds + 0.1);
  SaveShot("upgrade-witch3");
  for (int i = 0; i < 5; ++i) TapNode(page->left_item());
  EXPECT_EQ(page->witch()->id(), 0);
  EXPECT_FALSE(page->left_item()->visible());
  // The witch changes with the tap itself, but the name is read only after the slides have had
  // time to end.
  harness_->StepSeconds(1);
  EXPECT_EQ(page->name_label()->string(), config::GetWitchName(0));
}

TEST_F(UpgradePageTest, BackPopsOneSceneHoweverManyArriveInAFrame) {
  UpgradePage* page = Push();
  // Two taps and two Back keys come before the next frame. Only one scene may be popped for them,
  // because a second pop would take away the map beneath the page.
  TapNode(page->back_menu()->children().front());
  TapNode(page->back_menu()->children().front());
  harness_->Back();
  harness_->Back();
  harness_->Step(3);
  EXPECT_NE(Map(), nullptr);
  harness_->Back();
  harness_->Step(3);
  EXPECT_NE(harness_->running_scene(), nullptr);
}

TEST_F(UpgradePageTest, BackDuringTheFirstStartGuidanceOpensTheMap) {
  datamanager::FirstGameManager::SetIsFirstStart(true);
  ReaderWriter::SaveBooleanToXML(datamanager::kIsFirstKey, true);
  // Pushed over the first battle's results, as the first upgrade is.
  harness_->director()->PushScene(UpgradePage::scene(Ice(), 2));
  harness_->Step(2);
  Root<UpgradePage>()->GoBack(nullptr);
  harness_->Step(3);
  EXPECT_NE(Map(), nullptr);
  // Nothing stays beneath the map.
  EXPECT_EQ(harness_->director()->scene_stack_size(), 1u);
  EXPECT_FALSE(datamanager::FirstGameManager::IsFirstStart());
  // The default is true, so a false can only come from the store: the flag was written back, not
  // just cleared in memory.
  EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML(datamanager::kIsFirstKey, true));
}

}  // namespace
}  // namespace progresstest
