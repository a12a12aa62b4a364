// The main menu: its waking, its dialogs and the back key, and every way out of it.
#include "shell/mainpage.h"

#include <climits>

#include "data/datamanager.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/core/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitem.h"
#include "levelpage/clevelmainlayer.h"
#include "shell/cfirstanimate.h"
#include "shell/exitdialog.h"
#include "shell/helpscene.h"
#include "shell/setuplayer.h"
#include "shell/signdialog.h"
#include "shellfixture.h"
#include "util/musicutil.h"

namespace shelltest {
namespace {

class MainPageTest : public ShellTest {
 protected:
  // The menu's items in order: play, about, help, settings, more games, exit.
  engine::MenuItem* Item(int i) const {
    // The cast is unchecked, so the index has to be 0 to 5 in the order above, and the main menu
    // has to be the running scene.
    return static_cast<engine::MenuItem*>(Root<MainPage>()->menu()->children()[i]);
  }
  // A main menu that is awake, with the day's sign-in already taken on an earlier start.
  void LaunchAwakeWithoutSignIn() {
    // The first launch uses up the day's sign-in. Restart without fresh data keeps the stored
    // settings and the clock's time, so the second launch falls on the same day and offers none.
    LaunchToMainMenu();
    Restart();
    LaunchToMainMenu();
    harness_->StepSeconds(MainPage::kMenuDelay + 0.1);
    ASSERT_TRUE(Root<MainPage>()->menu()->enabled());
    ASSERT_EQ(harness_->FindByTag(MainPage::kSignDialogTag), nullptr);
  }
  ExitDialog* OpenExitDialog() const {
    return dynamic_cast<ExitDialog*>(Root<MainPage>()->GetChildByTag(MainPage::kExitDialogTag));
  }
};

TEST_F(MainPageTest, WakesAfterItsIntroWithTheDaysSignIn) {
  LaunchToMainMenu();
  MainPage* page = Root<MainPage>();
  EXPECT_EQ(TakeBridgeCommands(), (std::vector<std::string>{"6 \"i\" \"0\""}));
  EXPECT_NE(harness_->audio()->music_path().find("music/maintheme.ogg"), std::string::npos);
  // The menu still sleeps after 1.6 seconds and is awake 0.1 seconds later; the sign-in dialog
  // appears in that same interval.
  harness_->StepSeconds(1.6);
  EXPECT_FALSE(page->menu()->enabled());
  EXPECT_EQ(page->GetChildByTag(MainPage::kSignDialogTag), nullptr);
  harness_->StepSeconds(0.1);
  EXPECT_TRUE(page->menu()->enabled());
  EXPECT_NE(dynamic_cast<SignDialog*>(page->GetChildByTag(MainPage::kSignDialogTag)), nullptr);
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();

  // Another start the same day offers no sign-in.
  Restart();
  LaunchToMainMenu();
  harness_->StepSeconds(2);
  EXPECT_TRUE(Root<MainPage>()->menu()->enabled());
  EXPECT_EQ(harness_->FindByTag(MainPage::kSignDialogTag), nullptr);
}

TEST_F(MainPageTest, TheBackKeyOpensOneExitDialogAndNothingOverAnotherDialog) {
  LaunchAwakeWithoutSignIn();
  MainPage* page = Root<MainPage>();
  const struct {
    const char* open;
    int tag;
  } cases[] = {{"settings", MainPage::kSetupDialogTag},
               {"exit", MainPage::kExitDialogTag},
               {"sign-in", MainPage::kSignDialogTag}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open);
    engine::Node* dialog = nullptr;
    if (c.tag == MainPage::kSetupDialogTag) dialog = SetupLayer::create();
    if (c.tag == MainPage::kExitDialogTag) dialog = ExitDialog::create(ExitDialog::kExitGame);
    if (c.tag == MainPage::kSignDialogTag) dialog = SignDialog::create();
    page->AddChild(dialog, 1, c.tag);
    harness_->Step();
    // Two presses in a row must add nothing over the dialog already open. The count goes by type
    // and not by tag, so a second dialog would be noticed whatever its tag.
    harness_->Back();
    harness_->Back();
    harness_->Step();
    int dialogs = 0;
    for (engine::Node* child : page->children()) {
      dialogs += dynamic_cast<ModalDialog*>(child) != nullptr;
    }
    EXPECT_EQ(dialogs, 1);
    dialog->RemoveFromParent();
  }
  // With none open the back key asks "Exit?".
  harness_->Back();
  harness_->Back();
  ExitDialog* exit = OpenExitDialog();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->front_button(), ExitDialog::kExitGame);
  EXPECT_EQ(exit->z_order(), INT_MAX);  // a modal dialog draws above its siblings
}

TEST_F(MainPageTest, TheSignInWaitsWhileTheExitDialogIsOpen) {
  LaunchToMainMenu();
  harness_->StepSeconds(1);
  // After one second the menu is still asleep, yet the back key already opens the exit dialog. The
  // next second passes the moment of waking: the menu is enabled as usual, but the sign-in is held
  // back.
  harness_->Back();
  ASSERT_NE(OpenExitDialog(), nullptr);
  harness_->StepSeconds(1);
  MainPage* page = Root<MainPage>();
  EXPECT_EQ(page->GetChildByTag(MainPage::kSignDialogTag), nullptr);
  EXPECT_TRUE(page->menu()->enabled());
  // The day's sign-in is still owed: the next visit of the menu offers it.
  EXPECT_TRUE(datamanager::SignManager::is_first_time_today_);
}

TEST_F(MainPageTest, EveryItemLeadsWhereItShould) {
  struct Case {
    const char* item;
    int index;
    bool first_start;
    std::vector<std::string> bridge;
  };
  // Settings and exit, items 3 and 5, open dialogs and have tests of their own below. The bridge
  // column lists the commands expected from the tap alone, so an empty list means that nothing may
  // be sent.
  const Case cases[] = {
      {"play on the first start", 0, true, {"6 \"i\" \"4\""}},
      {"play later", 0, false, {}},
      {"about", 1, false, {"2 \"\" \"\""}},
      {"help", 2, false, {"0 \"ss\" \"0001[[[[]]]]-\""}},
      {"more games", 4, false, {"1 \"\" \"\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Fresh data for each case keeps what an earlier item stored or changed from reaching the next
    // one.
    Restart(true);
    LaunchAwakeWithoutSignIn();
    datamanager::FirstGameManager::SetIsFirstStart(c.first_start);
    // Level 7 is planted so that the -1 expected after "play later" has to come from the tap and
    // not from the reset in Restart.
    datamanager::CLevelData::m_snCurSelectLevel = 7;
    MainPage* page = Root<MainPage>();
    // Taking the commands and dropping them clears those sent by the launch, so the comparison
    // after the tap sees only its own.
    TakeBridgeCommands();
    harness_->audio()->ClearCalls();
    TapNode(Item(c.index));
    EXPECT_EQ(TakeBridgeCommands(), c.bridge);
    EXPECT_EQ(harness_->audio()->played_effects().size(), 1u);
    // A scene change takes effect on the next step, so the running scene is looked at only after
    // it.
    harness_->Step();
    switch (c.index) {
      case 0:
        if (c.first_start) {
          EXPECT_NE(Root<CFirstAnimate>(), nullptr);
          EXPECT_NE(harness_->audio()->music_path().find("music/firstanimate.mp3"),
                    std::string::npos);
        } else {
          EXPECT_NE(Root<CLevelMainLayer>(), nullptr);
          EXPECT_EQ(datamanager::CLevelData::m_snCurSelectLevel, -1);
        }
        break;
      case 2:
        EXPECT_NE(Root<HelpScene>(), nullptr);
        break;
      default:
        // The pointer is compared, so a newly built main menu would fail too: these items have to
        // leave the same page running.
        EXPECT_EQ(Root<MainPage>(), page);
        break;
    }
  }
}

TEST_F(MainPageTest, SettingsIsADialogOverTheMenu) {
  LaunchAwakeWithoutSignIn();
  TapNode(Item(3));
  harness_->Step();
  EXPECT_NE(dynamic_cast<SetupLayer*>(Root<MainPage>()->GetChildByTag(MainPage::kSetupDialogTag)),
            nullptr);
}

TEST_F(MainPageTest, ExitRefusedKeepsTheMenuAndAcceptedEndsTheGame) {
  LaunchAwakeWithoutSignIn();
  TapNode(Item(5));
  harness_->StepSeconds(0.5);
  ExitDialog* exit = OpenExitDialog();
  ASSERT_NE(exit, nullptr);
  // The lambda captures the variable exit by reference, so after the second dialog is assigned to
  // it below, the same lambda finds that dialog's buttons. A capture by value would keep pointing
  // at the first, which has been removed by then.
  auto button = [&](int tag) { return exit->GetMenus().front()->GetChildByTag(tag); };
  TapNode(button(ExitDialog::kNoTag));
  harness_->Step();
  EXPECT_EQ(OpenExitDialog(), nullptr);
  EXPECT_FALSE(engine::Director::SharedInstance()->ended());

  // Asking again through the back key also shows that the refused dialog left nothing behind that
  // would block a new one.
  harness_->Back();
  harness_->StepSeconds(0.5);
  exit = OpenExitDialog();
  ASSERT_NE(exit, nullptr);
  TapNode(button(ExitDialog::kYesTag));
  harness_->Step();
  EXPECT_TRUE(engine::Director::SharedInstance()->ended());
}

}  // namespace
}  // namespace shelltest
