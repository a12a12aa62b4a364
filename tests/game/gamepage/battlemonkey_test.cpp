// A random user on a battle: taps and drags all over the screen (boards, the hint, the skill
// button, the pause menu, the results board), the back key, background and foreground, the
// clock stopped and started. Nothing crashes, no picture is missing, nothing leaks.
#include "battlefixture.h"
#include "data/config.h"
#include "engine/core/notificationcenter.h"
#include "shell/notificationnames.h"
#include "engine/base/ref.h"
#include "engine/core/director.h"
#include "engine/scene/scene.h"
#include "tests/support/monkey.h"

namespace battletest {
namespace {

using BattleMonkeyTest = BattleTest;

TEST_F(BattleMonkeyTest, RandomInputOnABattleNeitherCrashesNorLeaks) {
  // A first battle through its pause menu to its results board and back fills the caches kept
  // for the process; the count after it is the level to return to.
  StartBattle();
  SkipGreeting();
  page_->Pause(0);
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kResume);
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kGameResult, 1);
  ASSERT_TRUE(StepUntil([&] { return page_->score_layer() != nullptr; }));
  harness_->Step(30);
  // The way back: where the level map will stand.
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kBacktoManiMenu);
  harness_->Step(30);
  harness_->RunScene(engine::Scene::create());
  harness_->Step(2);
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
    harness_->RunScene(engine::Scene::create());
    harness_->Step(2);
    EXPECT_EQ(engine::Ref::LiveCount(), baseline);
  }
}

}  // namespace
}  // namespace battletest
