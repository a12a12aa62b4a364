// The shell's scenes replacing one another: nothing of a screen outlives it.
#include "shell/sceneflow.h"

#include "data/leveldata.h"
#include "engine/base/ref.h"
#include "shell/cendanimate.h"
#include "shell/cfirstanimate.h"
#include "shell/helpscene.h"
#include "shell/mainpage.h"
#include "shell/setuplayer.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

using SceneFlowTest = ShellTest;

TEST_F(SceneFlowTest, EveryScreenIsFreedWhenReplaced) {
  if (engine::Ref::LiveCount() < 0) GTEST_SKIP() << "objects are counted in debug builds only";
  LaunchToMainMenu();
  // One round through every screen and dialog, played out, back on the main menu.
  const auto round = [this] {
    Root<MainPage>()->AddChild(SetupLayer::create(), 0, MainPage::kSetupDialogTag);
    harness_->Back();  // refused over the settings
    harness_->StepSeconds(2);
    for (engine::Scene* (*scene)() :
         {&HelpScene::scene, &CFirstAnimate::scene, &CEndAnimate::scene}) {
      harness_->RunScene(scene());
      harness_->StepSeconds(7);
      harness_->Tap(400, 240);
      harness_->Back();
      harness_->Step(2);
    }
    harness_->RunScene(MainPage::scene());
    harness_->StepSeconds(2);
  };
  round();  // fills the caches
  const long live = engine::Ref::LiveCount();
  round();
  EXPECT_EQ(engine::Ref::LiveCount(), live);
  EXPECT_NE(Root<MainPage>(), nullptr);
}

TEST_F(SceneFlowTest, TheLevelMapsPlaceIsTakenByTheMainMenu) {
  LaunchToMainMenu();
  datamanager::CLevelData::m_snCurSelectLevel = 12;
  sceneflow::OpenLevelMap();
  harness_->Step();
  EXPECT_EQ(datamanager::CLevelData::m_snCurSelectLevel, -1);
  EXPECT_NE(Root<MainPage>(), nullptr);
}

}  // namespace
}  // namespace shelltest
