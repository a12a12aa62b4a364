/*
 * Opens the exit question in a headless scene, taps its buttons and checks what follows: the
 * notifications posted, the effect played, whether the dialog stays, hides or leaves its parent,
 * and whether the director ends. Open adds a dialog and waits until it can be tapped, while Button
 * and Background fetch the nodes to tap or measure. Tests that compare posted names call Listen
 * before the first tap.
 */
#include "shell/exitdialog.h"

#include <gtest/gtest.h>

#include "../gamepage/widgetfixture.h"
#include "engine/core/director.h"
#include "engine/scene/menu.h"
#include "util/windowutil.h"

namespace {

using widgettest::WidgetTest;

class ExitDialogTest : public WidgetTest {
 protected:
  // The caller gets no reference of its own, so a test that reads the dialog after a tap that may
  // remove it has to retain it first.
  ExitDialog* Open(int mode) {
    ExitDialog* dialog = ExitDialog::create(mode);
    scene_->AddChild(dialog, 1);
    harness_->StepSeconds(0.3);  // dropped in, menus raised
    return dialog;
  }
  engine::Node* Button(ExitDialog* dialog, int tag) {
    return dialog->GetMenus()[0]->GetChildByTag(tag);
  }
  engine::Node* Background(ExitDialog* dialog) {
    return dialog->GetChildByTag(ExitDialog::kBackgroundTag);
  }
};

TEST_F(ExitDialogTest, EachButtonDoesWhatItsModeSays) {
  struct Case {
    int mode;
    int button;
    std::vector<std::string> posted;
    bool kept_visible;
    bool removed;
    bool ended;
  };
  const Case cases[] = {
      {0, ExitDialog::kNoTag, {}, false, true, false},
      {1, ExitDialog::kYesTag, {"kBacktoManiMenu"}, true, false, false},
      {1, ExitDialog::kNoTag, {"kEnablePauseMneu"}, false, false, false},
      {2, ExitDialog::kYesTag, {"kRestart"}, true, false, false},
      {2, ExitDialog::kNoTag, {"kEnablePauseMneu"}, false, false, false},
      {0, ExitDialog::kYesTag, {}, true, false, true},  // last: the director ends
  };
  Listen({"kBacktoManiMenu", "kRestart", "kEnablePauseMneu"});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " button " << c.button);
    heard_.clear();
    ForgetSounds();
    ExitDialog* dialog = Open(c.mode);
    // No in mode 0 takes the dialog out of its parent, which could free it before the checks below
    // read it. This reference holds it until the Release at the end of the loop.
    dialog->Retain();
    TapNode(Button(dialog, c.button));
    harness_->Step();
    EXPECT_EQ(HeardNames(), c.posted);
    EXPECT_EQ(harness_->director()->ended(), c.ended);
    if (!c.ended) EXPECT_EQ(dialog->parent() == nullptr, c.removed);
    // For a removed dialog visibility is not compared, so kept_visible in the first row has no
    // effect.
    if (!c.removed) EXPECT_EQ(dialog->visible(), c.kept_visible);
    EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"music/menuselect.ogg"});
    dialog->RemoveFromParent();
    dialog->Release();
  }
}

TEST_F(ExitDialogTest, TheQuestionFollowsTheModeAndOnlyTheExitQuestionDropsIn) {
  // The background rests at 375 design units, scaled to the screen. Mode 0 starts at 775, 400
  // units higher, and has to be down after a quarter of a second; modes 1 and 2 stand at 375 from
  // the first frame.
  const float rest_y = 375 * WindowUtil::scale_y;
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    ExitDialog* dialog = ExitDialog::create(mode);
    scene_->AddChild(dialog);
    engine::Node* background = Background(dialog);
    EXPECT_FLOAT_EQ(background->position_y(), mode == 0 ? 775 * WindowUtil::scale_y : rest_y);
    harness_->StepSeconds(0.25);
    EXPECT_FLOAT_EQ(background->position_y(), rest_y);
    EXPECT_EQ(background->GetChildByTag(ExitDialog::kBackToMapLabelTag)->visible(), mode == 1);
    EXPECT_EQ(background->GetChildByTag(ExitDialog::kRestartLabelTag)->visible(), mode == 2);
    dialog->RemoveFromParent();
  }
  // A mode outside 0 to 2 becomes the exit question.
  EXPECT_EQ(ExitDialog::create(7)->front_button(), ExitDialog::kExitGame);
}

TEST_F(ExitDialogTest, AHiddenDialogIsAskedAgainInAnotherMode) {
  Listen({"kBacktoManiMenu", "kRestart", "kEnablePauseMneu"});
  ExitDialog* dialog = Open(2);
  TapNode(Button(dialog, ExitDialog::kNoTag));
  ASSERT_FALSE(dialog->visible());
  TapNode(Button(dialog, ExitDialog::kYesTag));  // hidden: nothing happens
  // Changing the mode swaps both the label and what Yes posts on the same dialog: opened with 2
  // and set to 1, it posts kBacktoManiMenu and not kRestart. The tap on the hidden dialog would
  // show up as an additional name in the list below.
  dialog->setFrontButton(1);
  dialog->set_visible(true);
  EXPECT_TRUE(Background(dialog)->GetChildByTag(ExitDialog::kBackToMapLabelTag)->visible());
  EXPECT_FALSE(Background(dialog)->GetChildByTag(ExitDialog::kRestartLabelTag)->visible());
  TapNode(Button(dialog, ExitDialog::kYesTag));
  EXPECT_EQ(HeardNames(), (std::vector<std::string>{"kEnablePauseMneu", "kBacktoManiMenu"}));
}

TEST_F(ExitDialogTest, Picture) {
  StartCapture();
  Open(0);
  harness_->Step();
  SaveShot("exitdialog_exit");
}

}  // namespace
