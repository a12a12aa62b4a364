// Every skill of the four opponent witches drawn at its climax in a real battle at her own level,
// cast by the player's witch and, in another battle, by the same witch on the opponent's board,
// saved for people to look at (test-output/skill_<witch>_<skill>_<side>.png).
#include "data/config.h"
#include "gamepage/proplayer/ailayer.h"
#include "gamepage/proplayer/playerlayer.h"
#include "gamepage/proplayer/progresslayer.h"
#include "tests/game/gamepage/battlefixture.h"
#include "witch/witch.h"
#include "witch/witchmanager.h"

namespace battletest {
namespace {

class SkillPicturesTest : public BattleTest {};

TEST_F(SkillPicturesTest, EverySkillAtItsClimaxOnBothSides) {
  struct Case {
    int witch;
    int level;  // her own witch level (index)
    int skill;
    double climax;  // seconds after the cast
  };
  const Case cases[] = {
      {1, 14, 0, 2.0}, {1, 14, 1, 2.3}, {1, 14, 2, 0.4},  // power pin, strength, healing
      {2, 29, 0, 1.0}, {2, 29, 1, 0.4}, {2, 29, 2, 2.6},  // skulls, volleys, poisoned arrow
      {3, 41, 0, 2.7}, {3, 41, 1, 2.3}, {3, 41, 2, 2.45},  // fireball, wall, meteors
      {4, 49, 0, 2.25}, {4, 49, 1, 2.7}, {4, 49, 2, 2.4},  // absorb, sacrifice, power absorb
  };
  for (const Case& c : cases) {
    for (const bool player_side : {true, false}) {
      const std::string name = "skill_" + std::to_string(c.witch) + "_" + std::to_string(c.skill) +
                               (player_side ? "_player" : "_opponent");
      SCOPED_TRACE(name);
      if (page_) page_->RemoveFromParent();
      Witch* mine = WitchManager::SharedInstance()->GetWitch(c.witch);
      mine->Reset();
      GamePage::GameInfo info;
      info.witch = c.witch;
      info.level = c.level;
      page_ = GamePage::create(info);
      scene_->AddChild(page_);
      player_ = page_->player_layer();
      ai_ = page_->ai_layer();
      ai_->Unschedule(&AILayer::AutoClear);
      SkipGreeting();
      Witch* caster = player_side ? mine : page_->ai_witch();
      ASSERT_EQ(caster->id(), c.witch);
      PropLayer* target = player_side ? static_cast<PropLayer*>(ai_) : player_;
      const int hp = target->hp_progress()->hp();
      caster->UseActiveSkill(c.skill, config::GetActiveForceValue(c.witch, c.skill, 3));
      // Only the pictured frame is drawn by the software renderer.
      harness_->Step(FramesFor(c.climax) - 1);
      StartCapture();
      harness_->Step();
      SaveShot(name);
      capture_.reset();
      StepSeconds(12);
      // The other side was hurt (Marie's skills work on her own side).
      if (c.witch != 1) EXPECT_LT(target->hp_progress()->hp(), hp);
    }
  }
}

}  // namespace
}  // namespace battletest
