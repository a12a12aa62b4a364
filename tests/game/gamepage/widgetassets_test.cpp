// Every variant of the battle's widgets finds its pictures and sounds among the built assets.
#include <gtest/gtest.h>

#include "data/config.h"
#include "gamepage/aiskilllayer.h"
#include "gamepage/cawarddialog.h"
#include "gamepage/greetinglayer.h"
#include "gamepage/pauselayer.h"
#include "gamepage/playerskilllayer.h"
#include "gamepage/proplayer/aiprogress.h"
#include "gamepage/proplayer/playerprogress.h"
#include "gamepage/proplayer/playersection.h"
#include "gamepage/scorelayer.h"
#include "shell/exitdialog.h"
#include "widgetfixture.h"
#include "witch/commonwitch.h"

namespace {

using widgettest::WidgetTest;

// Adds nothing to WidgetTest and only gives the test its own suite name.
class WidgetAssetsTest : public WidgetTest {};

TEST_F(WidgetAssetsTest, EveryVariantFindsItsAssets) {
  // This reference is held until the scene has been emptied at the end, so the witch outlasts the
  // widgets made with it.
  CommonWitch* witch = new CommonWitch();
  // Skills 0 and 2 are open and 1 is closed, so both states are covered within one witch.
  for (int k = 0; k < 3; ++k) witch->set_skill_unlocked(k, k != 1);
  for (int w = 0; w < config::kWitchNum; ++w) {
    witch->set_id(w);
    PlayerSection* section = PlayerSection::create(PlayerSection::PlayerSectionInfo(scene_, witch));
    scene_->AddChild(section);
    // More than two open skills can hold, so the section fills up to its limit.
    section->AddSkillValue(3600);
    for (int skill = 0; skill < 3; ++skill) {
      for (int level = 0; level < 4; ++level) {
        PlayerSkillLayer* mine = PlayerSkillLayer::create();
        AISkillLayer* theirs = AISkillLayer::create();
        scene_->AddChild(mine);
        scene_->AddChild(theirs);
        // Both layers report whether the combination could be shown; they stay in the scene so
        // that their animations run in the long step below.
        EXPECT_TRUE(mine->ShowWithWitch(w, skill, level));
        EXPECT_TRUE(theirs->ShowWithWitch(w, skill, level));
      }
      scene_->AddChild(CAwardDialog::create(CAwardDialog::AwardInfo(1, 1, w, skill)));
    }
    for (int result : {0, 1}) {
      ScoreLayer::Score score;
      score.result = result;
      score.witch = w;
      scene_->AddChild(ScoreLayer::create(score));
    }
  }
  witch->set_id(0);
  for (int level = 0; level < config::kLevelNum; ++level) {
    // Levels in neither list, such as chests, are passed over and get no greeting.
    if (!config::IsInPlainAI(level) && !config::isInWitchAi(level)) continue;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
      scene_->AddChild(
          GreetingLayer::create(GreetingLayer::GreetingInfo(witch, level, difficulty)));
    }
  }
  scene_->AddChild(PlayerProgress::create(100));
  scene_->AddChild(AIProgress::create(100));
  scene_->AddChild(PauseLayer::create());
  scene_->AddChild(ExitDialog::create(ExitDialog::kExitGame));
  harness_->StepSeconds(1.5);  // every animation has shown its frames
  // Read after the step, because a picture may be looked up only when its animation reaches it.
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
  scene_->RemoveAllChildren();
  witch->Release();
}

}  // namespace
