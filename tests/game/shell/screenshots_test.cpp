// Every screen of the shell drawn offscreen with the game's own pictures and saved for people
// to look at (test-output/shell/*.png).
#include <filesystem>

#include "engine/platform/headless/headlesscapture.h"
#include "shell/cendanimate.h"
#include "shell/cfirstanimate.h"
#include "shell/exitdialog.h"
#include "shell/helpscene.h"
#include "shell/mainpage.h"
#include "shell/setuplayer.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

class ScreenshotsTest : public ShellTest {
 protected:
  // The step brings the latest changes into the picture before it is saved. The folder is created
  // when absent, and the name labels a failure because many screens pass through here.
  void Save(engine::HeadlessCapture* capture, const std::string& name) {
    harness_->Step();
    const std::filesystem::path folder = std::filesystem::path(COVEN_TEST_OUTPUT_DIR) / "shell";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(capture->SavePng((folder / (name + ".png")).string())) << name;
    // Something is drawn in the middle of every screen.
    EXPECT_GT(capture->PixelAtWorld(engine::Point(400, 240)).a, 0) << name;
  }
};

// The shots up to "exit" come from one continuous run, so each wait builds on those before it, and
// changing one moves all that follow.
TEST_F(ScreenshotsTest, EveryScreen) {
  engine::HeadlessCapture capture(harness_.get());
  ASSERT_TRUE(capture.ok());
  Launch();
  harness_->StepSeconds(0.6);
  Save(&capture, "loading");
  ASSERT_TRUE(StepUntil<MainPage>(100));
  // The sign-in opens between 1.6 and 1.7 seconds after the menu appears: one second shows the
  // menu without it, and the further 1.2 seconds go past its opening.
  harness_->StepSeconds(1);
  Save(&capture, "menu");
  harness_->StepSeconds(1.2);
  Save(&capture, "signin");
  harness_->StepSeconds(0.4);
  harness_->Tap(523, 355);  // the first day's "Get"
  harness_->StepSeconds(0.5);
  Save(&capture, "signin-reward");
  harness_->StepSeconds(2.5);
  Root<MainPage>()->AddChild(SetupLayer::create(), 0, MainPage::kSetupDialogTag);
  harness_->StepSeconds(0.5);
  Save(&capture, "settings");
  // The settings have to go first, because the back key opens no exit question while another
  // dialog is on the page.
  Root<MainPage>()->RemoveChildByTag(MainPage::kSetupDialogTag);
  harness_->Back();
  harness_->StepSeconds(0.5);
  Save(&capture, "exit");

  const struct {
    const char* name;
    engine::Scene* (*scene)();
    // The times pick a moment of each scene: the help's pages appear after more than 2.2 seconds,
    // so 1.2 catches the scroll unrolling and 3 shows the pages.
    double seconds;
  } screens[] = {{"help-unrolling", &HelpScene::scene, 1.2},
                 {"help", &HelpScene::scene, 3},
                 {"opening-middle", &CFirstAnimate::scene, 3.2},
                 {"opening", &CFirstAnimate::scene, 6.5},
                 {"ending", &CEndAnimate::scene, 4.5}};
  for (const auto& screen : screens) {
    harness_->RunScene(screen.scene());
    harness_->StepSeconds(screen.seconds);
    Save(&capture, screen.name);
  }
  // One check at the end covers the pictures of all the screens above.
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

}  // namespace
}  // namespace shelltest
