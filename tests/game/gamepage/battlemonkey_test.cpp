// A random user on a battle: taps and drags all over the screen (boards, the hint, the skill
// button, the pause menu, the results board), the back key, background and foreground, the
// clock stopped and started. Nothing crashes, no picture is missing, nothing leaks.
#include "battlefixture.h"
#include "data/config.h"
#include "engine/core/notificationcenter.h"
#include "shell/notificationnames.h"
#include "engine/base/ref.h"
#include "engine/core/director.h"
#include "engine/resource/animationcache.h"
#include "engine/resource/texturecache.h"
#include "engine/scene/scene.h"
#include "tests/support/monkey.h"

namespace battletest {
namespace {

// Back to one empty scene: pushed scenes (the upgrade page over a battle) are popped first, and
// a new battle is built and dropped, so the roster's witches let go of the last battle's
// sprites as every new battle makes them do.
void EndOnAnEmptyScene(engine::HeadlessHarness* harness) {
  engine::Director* director = engine::Director::SharedInstance();
  while (director->scene_stack_size() > 1) {
    director->PopScene();
    harness->Step(1);
  }
  harness->RunScene(GamePage::scene(GamePage::GameInfo()));
  harness->Step(2);
  harness->RunScene(engine::Scene::create());
  harness->Step(2);
  // Animations and pictures are cached on first use, whichever a run happened to reach.
  engine::AnimationCache::SharedInstance()->RemoveAll();
  engine::TextureCache::SharedInstance()->RemoveUnusedTextures();
  harness->Step(1);
}

using BattleMonkeyTest = BattleTest;

TEST_F(BattleMonkeyTest, RandomInputOnABattleNeitherCrashesNorLeaks) {
  // A first battle through its pause menu to its results board, the upgrade page and back to
  // the map fills what the process keeps (frame lists, the roster); the count after it is the
  // level every run returns to.
  StartBattle();
  SkipGreeting();
  page_->Pause(0);
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kResume);
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kGameResult, 1);
  ASSERT_TRUE(StepUntil([&] { return page_->score_layer() != nullptr; }));
  harness_->Step(30);
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kShowUpgradePage, 0);
  harness_->Step(30);
  engine::Director::SharedInstance()->PopScene();
  harness_->Step(30);
  // The way back to the level map.
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kBacktoManiMenu);
  harness_->Step(30);
  EndOnAnEmptyScene(harness_.get());
  const long baseline = engine::Ref::LiveCount();
  for (unsigned seed : monkey::Seeds({31, 32, 33})) {
    SCOPED_TRACE(seed);
    scene_ = engine::Scene::create();
    harness_->RunScene(scene_);
    harness_->Step(1);
    int level = static_cast<int>(seed % 50);
    while (!config::IsInPlainAI(level) && !config::isInWitchAi(level)) level = (level + 1) % 50;
    StartBattle(level, static_cast<int>(seed % 3), false);
    monkey::Monkey(harness_.get(), seed).Run(3000);
    EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
    EndOnAnEmptyScene(harness_.get());
    EXPECT_EQ(engine::Ref::LiveCount(), baseline);
  }
}

}  // namespace
}  // namespace battletest
