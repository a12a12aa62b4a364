// The pause menu: its switches, resume, and the two ways out with their confirmations.
#include "gamepage/pauselayer.h"

#include <gtest/gtest.h>

#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemtoggle.h"
#include "engine/scene/sprite.h"
#include "shell/exitdialog.h"
#include "util/musicutil.h"
#include "widgetfixture.h"

namespace {

using widgettest::WidgetTest;

// Drives the pause menu on its own, with no battle behind it. What the menu asks for is read from
// the notifications the fixture hears, so the tests check names posted and not their effect on a
// battle.
class PauseLayerTest : public WidgetTest {
 protected:
  PauseLayerTest() { Listen({"kResume", "kBacktoManiMenu", "kRestart", "kEnablePauseMneu"}); }
  PauseLayer* Open() {
    PauseLayer* pause = PauseLayer::create();
    scene_->AddChild(pause, PauseLayer::kZOrder);
    harness_->Step();  // menus raised
    return pause;
  }
  // The answer buttons are reached by tag inside the dialog's first menu, so the result is a node
  // that TapNode can press.
  engine::Node* Answer(PauseLayer* pause, int tag) {
    return pause->exit_dialog()->GetMenus()[0]->GetChildByTag(tag);
  }
};

TEST_F(PauseLayerTest, TheWaysOutAreConfirmedFirst) {
  struct Case {
    const char* name;
    bool restart;  // else back to the map
    int answer;
    std::vector<std::string> posted;
  };
  const Case cases[] = {
      {"back, yes", false, ExitDialog::kYesTag, {"kBacktoManiMenu"}},
      {"back, no", false, ExitDialog::kNoTag, {"kEnablePauseMneu"}},
      {"restart, yes", true, ExitDialog::kYesTag, {"kRestart"}},
      {"restart, no", true, ExitDialog::kNoTag, {"kEnablePauseMneu"}},
  };
  // One layer and one dialog serve all four cases, so each case has to end with the panel shown
  // and the menu enabled, or the next tap would reach nothing.
  PauseLayer* pause = Open();
  ExitDialog* dialog = pause->exit_dialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A "yes" case ends by posting kEnablePauseMneu by hand, which is heard too. Without this
    // clearing, the next case would fail its check that the first tap posts nothing.
    heard_.clear();
    ForgetSounds();
    TapNode(c.restart ? pause->restart_item() : pause->back_item());
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"music/menuselect.ogg"});
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->front_button(), c.restart ? ExitDialog::kRestart : ExitDialog::kBackToMap);
    EXPECT_FALSE(pause->panel()->visible());
    EXPECT_FALSE(pause->pause_menu()->enabled());
    TapNode(pause->resume_item());  // hidden with the panel: nothing
    EXPECT_TRUE(heard_.empty());

    TapNode(Answer(pause, c.answer));
    EXPECT_EQ(HeardNames(), c.posted);
    EXPECT_EQ(pause->exit_dialog(), dialog);  // the same dialog every time
    if (c.answer == ExitDialog::kNoTag) {
      EXPECT_FALSE(dialog->visible());
      EXPECT_TRUE(pause->panel()->visible());
      EXPECT_TRUE(pause->pause_menu()->enabled());
    } else {
      // The battle scene leaves; here the menu is brought back by hand for the next case.
      dialog->set_visible(false);
      engine::NotificationCenter::SharedInstance()->PostNotification("kEnablePauseMneu");
    }
  }
}

TEST_F(PauseLayerTest, AFrozenBattleCanStillBeResumedOrLeft) {
  // The battle scene stops the clock before it shows the menu.
  harness_->director()->scheduler()->set_time_scale(0);
  // The clock already stands still when the menu opens, so opening, refusing and resuming must all
  // work without scaled time passing.
  PauseLayer* pause = Open();
  TapNode(pause->back_item());
  harness_->Step();
  TapNode(Answer(pause, ExitDialog::kNoTag));
  TapNode(pause->resume_item());
  // The order matters: "no" first brings the panel back, and only then can the resume item take a
  // tap.
  EXPECT_EQ(HeardNames(), (std::vector<std::string>{"kEnablePauseMneu", "kResume"}));
}

TEST_F(PauseLayerTest, TheSwitchesStartAtTheChoicesAndChangeThemForGood) {
  MusicUtil::set_is_effect_music_on(false);
  PauseLayer* pause = Open();
  // Index 1 is on and index 0 is off: music was left on, effects were switched off above.
  EXPECT_EQ(pause->music_toggle()->selected_index(), 1u);
  EXPECT_EQ(pause->sound_toggle()->selected_index(), 0u);

  TapNode(pause->music_toggle());
  EXPECT_FALSE(MusicUtil::is_background_music_on());
  // The default passed is the opposite of the expected value, so a choice that was never stored
  // fails the check. The effect key below is read the same way.
  EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML(datamanager::kMusicStateKey, true));
  TapNode(pause->sound_toggle());
  EXPECT_TRUE(MusicUtil::is_effect_music_on());
  EXPECT_TRUE(ReaderWriter::LoadBooleanFromXML(datamanager::kEffectStateKey, false));
  TapNode(pause->music_toggle());
  EXPECT_TRUE(MusicUtil::is_background_music_on());
  EXPECT_EQ(pause->music_toggle()->selected_index(), 1u);
}

// Saves two pictures and expects nothing of them. The extra step after each change lets a frame be
// drawn before the shot.
TEST_F(PauseLayerTest, Pictures) {
  StartCapture();
  PauseLayer* pause = Open();
  harness_->Step();
  SaveShot("pause");
  TapNode(pause->back_item());
  harness_->Step();
  SaveShot("pause_confirm_back");
}

}  // namespace
