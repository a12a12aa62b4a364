// The shell's scenes replacing one another: nothing of a screen outlives it.
#include "shell/sceneflow.h"

#include "data/leveldata.h"
#include "engine/base/ref.h"
#include "levelpage/clevelmainlayer.h"
#include "shell/cendanimate.h"
#include "shell/cfirstanimate.h"
#include "shell/helpscene.h"
#include "shell/mainpage.h"
#include "shell/setuplayer.h"
#include "shell/splashlayer.h"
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
  // The first round leaves objects in the caches, so the count is taken after it. A higher count
  // after the second round means something was kept, a lower one that something was released that
  // the first round had left alive.
  const long live = engine::Ref::LiveCount();
  round();
  EXPECT_EQ(engine::Ref::LiveCount(), live);
  EXPECT_NE(Root<MainPage>(), nullptr);
}

TEST_F(SceneFlowTest, TheBackKeyLeavesOnlyTheHelpPagesAndTheMenu) {
  // The main menu's rules are tested with its dialogs; here the screens around it.
  const struct {
    const char* screen;
    engine::Scene* (*scene)();
    bool leaves;
  } screens[] = {{"loading", &SplashLayer::scene, false},
                 {"opening", &CFirstAnimate::scene, false},
                 {"ending", &CEndAnimate::scene, false},
                 {"help", &HelpScene::scene, true}};
  LaunchToMainMenu();
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.screen);
    harness_->RunScene(screen.scene());
    harness_->Step();
    // The root is read after a step, once the new screen is running, and is later compared by
    // address only, because leaving may have freed it.
    engine::Node* root = Root<engine::Node>();
    // Half a second is well before the help's pages exist, so the back key has to work there while
    // the scroll is still unrolling.
    harness_->StepSeconds(0.5);
    harness_->Back();
    harness_->Step();
    EXPECT_EQ(Root<engine::Node>() == root, !screen.leaves);
    EXPECT_EQ(Root<MainPage>() != nullptr, screen.leaves);
  }
}

TEST_F(SceneFlowTest, TheMenuOpensTheMapAfreshAndTheBattleOnItsLevel) {
  LaunchToMainMenu();
  // Both values differ from what the other call would leave: OpenLevelMap has to turn 12 into -1,
  // while ReturnToLevelMap has to keep level 0, which is a real choice and not "none".
  datamanager::CLevelData::m_snCurSelectLevel = 12;
  sceneflow::OpenLevelMap();
  harness_->Step();
  EXPECT_EQ(datamanager::CLevelData::m_snCurSelectLevel, -1);
  EXPECT_NE(Root<CLevelMainLayer>(), nullptr);
  datamanager::CLevelData::m_snCurSelectLevel = 0;
  sceneflow::ReturnToLevelMap();
  harness_->Step(2);
  EXPECT_EQ(datamanager::CLevelData::m_snCurSelectLevel, 0);
  EXPECT_NE(Root<CLevelMainLayer>(), nullptr);
}

}  // namespace
}  // namespace shelltest
