// The battle scene: greeting, pause, the guides, a scene pushed over it, the ending, saving a
// win, and the diamonds and energy of a restart.
#include "gamepage/gamepage.h"

#include "battlefixture.h"
#include "data/config.h"
#include "data/datamanager.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/scheduler.h"
#include "engine/scene/particlesystem.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/ailayer.h"
#include "engine/scene/menuitem.h"
#include "engine/scene/menuitemsprite.h"
#include "gamepage/scorelayer.h"
#include "gamepage/proplayer/playerlayer.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/prop.h"
#include "levelpage/selectlayer.h"
#include "shell/notificationnames.h"
#include "witch/witch.h"
#include "witch/witchmanager.h"

namespace battletest {
namespace {

float TimeScale() {
  return engine::Director::SharedInstance()->scheduler()->time_scale();
}

void Post(const char* name, uintptr_t object = 0) {
  engine::NotificationCenter::SharedInstance()->PostNotification(name, object);
}

class GamePageTest : public BattleTest {
 protected:
  // The player's board mid-chain: a swap that lines up three knives, stepped to its first
  // elimination.
  void StartAChain() {
    SetKinds(player_, Quiet({{1, 0}, {2, 0}, {3, 1}}));
    harness_->Step(20);
    player_->DoSwap(3, 0, 3, 1);
    ASSERT_TRUE(StepUntil([&] { return player_->combo_count() > 0; }, 60));
  }
  bool PauseShown() const { return page_->pause_layer() && page_->pause_layer()->visible(); }
};

TEST_F(GamePageTest, TheGreetingHidesTheBoardsUntilItEnds) {
  StartBattle();
  harness_->Step(2);
  EXPECT_FALSE(player_->prop_at(0, 0)->sprite()->visible());
  EXPECT_FALSE(player_->touch_able());
  EXPECT_NE(page_->greeting_layer(), nullptr);
  SkipGreeting();
  EXPECT_EQ(page_->greeting_layer(), nullptr);
  EXPECT_TRUE(player_->prop_at(0, 0)->sprite()->visible());
  EXPECT_TRUE(player_->touch_able());
  EXPECT_TRUE(ai_->touch_able());
}

TEST_F(GamePageTest, PauseHoldsTimeAndIsRefusedWhereItMustNotOpen) {
  struct Case {
    const char* name;
    void (*before)(GamePage*);
    bool opens;
  };
  const Case cases[] = {
      {"running", [](GamePage*) {}, true},
      {"during the greeting", nullptr, false},
      {"while a guide is shown", [](GamePage* p) { p->AddSecondGuide(0); }, false},
      {"once the result is known", [](GamePage*) { Post(notify::kGameResult, 1); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->RemoveAllChildren();
    engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
    StartBattle();
    if (c.before) {
      SkipGreeting();
      c.before(page_);
    }
    for (int way = 0; way < 3; ++way) {
      if (way == 0) page_->Pause(0);
      if (way == 1) Post(notify::kPause);
      if (way == 2) harness_->Back();
      EXPECT_EQ(PauseShown(), c.opens) << way;
      if (PauseShown()) {
        EXPECT_FLOAT_EQ(TimeScale(), 0);
        Post(notify::kResume);
        EXPECT_FLOAT_EQ(TimeScale(), 1);
      }
    }
  }
}

// A pause taken in the middle of a chain, and the combo guide that always opens in one, give
// the board back its own state: no touch and no opponent move on a board still busy.
TEST_F(GamePageTest, ResumingOrClosingAGuideLeavesABusyBoardBusy) {
  struct Case {
    const char* name;
    void (*hold)(GamePage*);
    void (*release)(GamePage*);
  };
  const Case cases[] = {
      {"pause", [](GamePage* p) { p->Pause(0); }, [](GamePage*) { Post(notify::kResume); }},
      {"combo guide", [](GamePage* p) { p->AddComboGuide(0); },
       [](GamePage* p) { p->RemoveComboGuide(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->RemoveAllChildren();
    StartBattle();
    SkipGreeting();
    StartAChain();
    // The opponent too is in the middle of a move.
    SetKinds(ai_, Quiet({{1, 0}, {2, 0}, {3, 1}}));
    harness_->Step(20);
    ai_->DoSwap(3, 0, 3, 1);
    c.hold(page_);
    harness_->Step(10);
    c.release(page_);
    EXPECT_FALSE(player_->touch_able());
    EXPECT_FALSE(ai_->touch_able());
    ASSERT_TRUE(StepUntil([&] { return player_->is_settled() && ai_->is_settled(); }));
    EXPECT_TRUE(player_->touch_able());
    EXPECT_TRUE(ai_->touch_able());
  }
}

TEST_F(GamePageTest, TheHintGuideShowsOnceAndOnlyWhereItBelongs) {
  datamanager::FirstGameManager::is_second_start_ = true;
  datamanager::CoinManager::SaveCoinNum(0);
  StartBattle();
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 20);
  // A restart of the second battle brings no second present.
  scene_->RemoveAllChildren();
  StartBattle();
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 20);
  SkipGreeting();
  ASSERT_TRUE(page_->guide_shown());
  EXPECT_FALSE(player_->touch_able());
  // A second guide or a pause is refused while it is shown.
  page_->AddComboGuide(0);
  EXPECT_EQ(page_->combo_guide_menu(), nullptr);
  page_->Pause(0);
  EXPECT_FALSE(PauseShown());
  player_->beginTip();
  EXPECT_FALSE(page_->guide_shown());
  EXPECT_FALSE(datamanager::FirstGameManager::IsSecondStart());
  // With no guide, its removal does nothing.
  page_->Pause(0);
  page_->RemoveSecondGuide(0);
  EXPECT_TRUE(PauseShown());
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  Post(notify::kResume);
}

TEST_F(GamePageTest, ComingBackFromAPushedSceneReplaysNothing) {
  StartBattle();
  SkipGreeting();
  Post(notify::kGameResult, 0);
  ASSERT_TRUE(StepUntil([&] { return page_->score_layer() != nullptr; }, 600));
  ForgetSounds();
  // The results board's upgrade button pushes the upgrade page over the battle.
  Post(notify::kShowUpgradePage, 0);
  harness_->Step(3);
  EXPECT_EQ(engine::Director::SharedInstance()->scene_stack_size(), 2u);
  engine::Director::SharedInstance()->PopScene();
  harness_->Step(3);
  for (const std::string& sound : PlayedEffects()) {
    EXPECT_EQ(sound.find("ready"), std::string::npos) << sound;
    EXPECT_EQ(sound.find("begin"), std::string::npos) << sound;
    EXPECT_EQ(sound.find("win"), std::string::npos) << sound;
  }
  EXPECT_EQ(page_->greeting_layer(), nullptr);
  // The winner's props stay in view.
  EXPECT_TRUE(player_->prop_at(2, 2)->sprite()->visible());
}

TEST_F(GamePageTest, TheEndingFreezesFinishesShakesExplodesAndRewards) {
  datamanager::CoinManager::SaveCoinNum(0);
  StartBattle();
  SkipGreeting();
  StartAChain();
  const int energy = datamanager::GetEnergyNum();
  Post(notify::kGameResult, 0);
  Post(notify::kGameResult, 1);  // the other bar running out too changes nothing
  EXPECT_EQ(page_->result(), 0);
  EXPECT_TRUE(player_->is_end_game());
  EXPECT_TRUE(ai_->is_end_game());
  EXPECT_TRUE(player_->prop_at(0, 0)->sprite()->visible());
  // The chain in progress finishes before the loser shakes.
  ASSERT_TRUE(StepUntil([&] { return player_->is_settled(); }, 120));
  harness_->Step(8);
  EXPECT_NE(ai_->prop_at(0, 0)->sprite()->GetActionByTag(8738), nullptr);
  StepSeconds(1.05);
  bool exploded = false;
  for (engine::Node* child : page_->children()) {
    if (dynamic_cast<engine::ParticleSystem*>(child)) exploded = true;
  }
  EXPECT_TRUE(exploded);
  StepSeconds(0.5);
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), config::GetPlainAIValue(0, 9));
  EXPECT_EQ(datamanager::GetEnergyNum(), std::min(7, energy + config::GetPlainAIValue(0, 8)));
  ASSERT_TRUE(StepUntil([&] { return page_->score_layer() != nullptr; }, 400));
  EXPECT_EQ(datamanager::GetLevelStars(0), 1);
}

TEST_F(GamePageTest, AWinIsSavedAsTheLevelAllows) {
  int witch_level = -1;
  for (int level = 0; level < 49 && witch_level < 0; ++level) {
    if (config::isInWitchAi(level)) witch_level = level;
  }
  ASSERT_GE(witch_level, 0);
  const int won_witch = config::GetWitchAIValue(witch_level, 10) - 1;
  struct Case {
    const char* name;
    int level;
    int level_type;
    int stars_before;
    int stars_after;
    int max_before;
    int max_after;
  };
  const Case cases[] = {
      {"difficulty 2 on one star", 3, 2, 1, 3, 10, 10},
      {"difficulty 0 on one star", 3, 0, 1, 1, 10, 10},
      {"the highest level opens the next", 10, 0, 0, 1, 10, 11},
      {"the last level saves nothing", 49, 2, 0, 0, 49, 49},
      {"a witch's level", witch_level, 0, 0, 0, witch_level + 5, witch_level + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->RemoveAllChildren();
    datamanager::SaveLevelStars(c.level, c.stars_before);
    datamanager::SaveMaxUnlockLevel(c.max_before);
    StartBattle(c.level, c.level_type);
    SkipGreeting();
    Post(notify::kGameResult, 0);
    ASSERT_TRUE(StepUntil([&] { return page_->score_layer() != nullptr; }, 800));
    EXPECT_EQ(datamanager::GetLevelStars(c.level), c.stars_after);
    EXPECT_EQ(datamanager::GetMaxUnlockLevel(), c.max_after);
  }
  // The witch won is unlocked and chosen once.
  EXPECT_TRUE(WitchManager::SharedInstance()->GetWitch(won_witch)->unlocked());
  EXPECT_EQ(datamanager::GetCurrentSelectWitch(), won_witch);
}

// A restart stores only this battle's change of whole diamonds: an upgrade bought or a chest
// opened meanwhile stays; a restart from the results board spends its energy unit once.
TEST_F(GamePageTest, ARestartKeepsDiamondsAndSpendsEnergyFromTheResults) {
  datamanager::CoinManager::SaveCoinNum(50);
  StartBattle();
  SkipGreeting();
  for (int i = 0; i < 3; ++i) Post(notify::kAddCoin);  // one whole diamond at difficulty 0
  datamanager::CoinManager::AddCoinNum(30);              // bought or given elsewhere meanwhile
  Post(notify::kRestart);
  harness_->Step(3);
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 81);

  // The restart replaced the scene with a new battle's.
  scene_ = engine::Director::SharedInstance()->running_scene();
  scene_->RemoveAllChildren();
  datamanager::AddEnergyNum(7);
  StartBattle();
  SkipGreeting();
  Post(notify::kGameResult, 1);
  ASSERT_TRUE(StepUntil([&] { return page_->score_layer() != nullptr; }, 600));
  const int energy = datamanager::GetEnergyNum();
  const int coins = datamanager::CoinManager::GetCoinNum();
  harness_->Step(3);
  TapNode(static_cast<ScoreLayer*>(page_->score_layer())->restart_item());
  harness_->Step(3);
  // A monster's level is played again through the difficulty screen.
  SelectLayer* select = nullptr;
  for (engine::Node* child : page_->children()) {
    if (auto* found = dynamic_cast<SelectLayer*>(child)) select = found;
  }
  ASSERT_NE(select, nullptr);
  TapNode(select->item(0));
  harness_->Step(3);
  EXPECT_NE(engine::Director::SharedInstance()->running_scene(), scene_);
  EXPECT_EQ(datamanager::GetEnergyNum(), energy - 1);
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), coins);
}

}  // namespace
}  // namespace battletest
