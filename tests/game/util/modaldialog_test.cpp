/*
 * Checks how a modal dialog shares touches with its own menus and with what lies beneath it. A
 * stage puts a layer that claims touches under a test dialog, and the tests tap at the dialog's
 * button and beside it. Two counters tell who got the tap: `presses` for the button, `touches` for
 * the layer. The dialog's mode decides whether its menus are raised above it, which happens only
 * in a frame after it was added.
 */
#include "util/modaldialog.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/headless/harness.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitem.h"
#include "engine/scene/scene.h"

namespace {

// A dialog with one button at (400, 240), or none; it can enter with either mode.
class TestDialog : public ModalDialog {
 public:
  // `presses` is kept by the button as a bare pointer, so the caller's counter must outlive the
  // dialog.
  static TestDialog* create(DealMenuMode mode, bool with_menu, int* presses) {
    TestDialog* dialog = new TestDialog();
    dialog->mode_ = mode;
    dialog->init(engine::Color4B(0, 0, 0, 128));
    if (with_menu) {
      engine::MenuItem* item = engine::MenuItem::create([presses](engine::Ref*) { ++*presses; });
      item->set_content_size(engine::Size(100, 60));
      item->set_position(engine::Point(400, 240));
      engine::Menu* menu = engine::Menu::create({item});
      dialog->AddChild(menu);
      dialog->menus_.push_back(menu);
    }
    dialog->Autorelease();
    return dialog;
  }
  // Passes on the mode given to create, so one class serves the tests of both modes.
  void OnEnter() override { OnEnterWithMode(mode_); }
  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }

 private:
  DealMenuMode mode_ = kRaiseMenuPriority;
  std::vector<engine::Menu*> menus_;
};

// A layer beneath the dialog that claims every touch it is offered.
class Beneath : public engine::Layer {
 public:
  static Beneath* create() {
    Beneath* layer = new Beneath();
    layer->init();
    layer->set_touch_enabled(true);
    layer->Autorelease();
    return layer;
  }
  bool TouchBegan(engine::Touch*) override {
    ++touches;
    return true;
  }
  int touches = 0;
};

// The harness is declared first, so it exists before the scene is made and goes last.
struct Stage {
  Stage() {
    scene = engine::Scene::create();
    harness.RunScene(scene);
    beneath = Beneath::create();
    scene->AddChild(beneath, 5);
  }
  engine::HeadlessHarness harness;
  engine::Scene* scene;
  Beneath* beneath;
};

TEST(ModalDialogTest, RaisedMenusWorkAndEverythingBeneathIsSwallowed) {
  Stage stage;
  int presses = 0;
  TestDialog* dialog = TestDialog::create(ModalDialog::kRaiseMenuPriority, true, &presses);
  // Order 1 is below the layer's 5, so the dialog has to lift itself to the top.
  stage.scene->AddChild(dialog, 1);
  EXPECT_EQ(dialog->z_order(), INT_MAX);
  EXPECT_EQ(dialog->GetMenus()[0]->touch_priority(), engine::Menu::kDefaultTouchPriority);
  stage.harness.Step();
  EXPECT_EQ(dialog->GetMenus()[0]->touch_priority(), ModalDialog::kMenuTouchPriority);
  stage.harness.Tap(400, 240);
  stage.harness.Tap(50, 50);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(stage.beneath->touches, 0);
}

// The dialog takes the touch before its own button, whose priority stayed at the default, so
// neither counter moves.
TEST(ModalDialogTest, KeptMenusStayBelowTheDialog) {
  Stage stage;
  int presses = 0;
  TestDialog* dialog = TestDialog::create(ModalDialog::kKeepMenuPriority, true, &presses);
  stage.scene->AddChild(dialog);
  stage.harness.Step(2);
  EXPECT_EQ(dialog->GetMenus()[0]->touch_priority(), engine::Menu::kDefaultTouchPriority);
  stage.harness.Tap(400, 240);
  stage.harness.Tap(50, 50);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(stage.beneath->touches, 0);
}

TEST(ModalDialogTest, AHiddenOrRemovedDialogLetsTouchesThrough) {
  Stage stage;
  int presses = 0;
  TestDialog* dialog = TestDialog::create(ModalDialog::kKeepMenuPriority, false, &presses);
  stage.scene->AddChild(dialog);
  // No frame is stepped in between: hiding, showing and removing must each count for the very next
  // tap. The layer's count goes 1, 1, 2.
  dialog->set_visible(false);
  stage.harness.Tap(50, 50);
  EXPECT_EQ(stage.beneath->touches, 1);
  dialog->set_visible(true);
  stage.harness.Tap(50, 50);
  EXPECT_EQ(stage.beneath->touches, 1);
  dialog->RemoveFromParent();
  stage.harness.Tap(50, 50);
  EXPECT_EQ(stage.beneath->touches, 2);
}

TEST(ModalDialogTest, RaisingNoMenusIsLogged) {
  Stage stage;
  std::vector<std::string> lines;
  engine::SetLogSink([&](engine::LogPriority, const std::string& line) { lines.push_back(line); });
  int presses = 0;
  stage.scene->AddChild(TestDialog::create(ModalDialog::kRaiseMenuPriority, false, &presses));
  stage.harness.Step();
  // Removed before the checks, since a failed ASSERT returns at once and the sink refers to the
  // local `lines`.
  engine::SetLogSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("function:ChangeMenuPriority line:44"), std::string::npos);
}

}  // namespace
