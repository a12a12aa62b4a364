// The guided first battle: only the scripted moves, in either order or by drag, step by step
// to the skill, the opponent's one move, and a battle that always ends.
#include "gamepage/proplayer/playerleadlayer.h"

#include "battlefixture.h"
#include "data/datamanager.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "gamepage/leadscript.h"
#include "gamepage/proplayer/aileaderlayer.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/threesection.h"
#include "shell/notificationnames.h"

namespace battletest {
namespace {

using Cell = PropLayer::Cell;

class GuidedBattleTest : public BattleTest {
 protected:
  PlayerLeadLayer* StartGuided() {
    datamanager::FirstGameManager::SetIsFirstStart(true);
    StartBattle(0, 0, false);
    engine::NotificationCenter::SharedInstance()->AddObserver(
        this, [this](uintptr_t) { ++opponent_moves_; }, notify::kAIStartAttack);
    SkipGreeting();
    harness_->Step(2);
    return dynamic_cast<PlayerLeadLayer*>(player_);
  }
  ~GuidedBattleTest() override { engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this); }
  void Tap(const Cell& cell) { harness_->Tap(CellPoint(player_, cell.first, cell.second)); }
  bool WaitForStep(PlayerLeadLayer* lead, int step) {
    return StepUntil([&] { return lead->step() == step && lead->awaiting_move(); }, 600);
  }
  int opponent_moves_ = 0;
};

TEST_F(GuidedBattleTest, OnlyTheScriptedMovesLeadToTheSkillAndTheEnd) {
  PlayerLeadLayer* lead = StartGuided();
  ASSERT_NE(lead, nullptr);
  ASSERT_NE(dynamic_cast<AILeaderLayer*>(ai_), nullptr);
  EXPECT_FALSE(page_->pause_menu()->enabled());
  EXPECT_FALSE(lead->tip_menu()->enabled());
  ASSERT_TRUE(WaitForStep(lead, 0));
  EXPECT_EQ(lead->tip_label()->string(), leadscript::tip_text[0]);
  EXPECT_TRUE(lead->shadow(0)->visible());
  EXPECT_TRUE(lead->help_sprite()->visible());
  for (int step = 0; step < leadscript::kSkillStep; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(WaitForStep(lead, step));
    const Cell a = leadscript::lead_cells[step][0];
    const Cell b = leadscript::lead_cells[step][1];
    // A cell outside the script, and a touch off the board, change nothing.
    Tap(Cell(0, 0) == a ? Cell(5, 5) : Cell(0, 0));
    harness_->Tap(780, 20);
    EXPECT_EQ(lead->lead_selected(), Cell(kNotSet, kNotSet));
    EXPECT_EQ(lead->step(), step);
    if (step == leadscript::kKeyStep) {
      EXPECT_FALSE(lead->help_sprite()->visible());
      ASSERT_TRUE(player_->prop_at(a.first, a.second)->is_key());
      Tap(a);
    } else if (step == 2) {
      // By drag from one cell onto the other.
      harness_->Drag(CellPoint(player_, a.first, a.second), CellPoint(player_, b.first, b.second), 4);
    } else {
      // Either order.
      Tap(step % 2 == 0 ? a : b);
      Tap(step % 2 == 0 ? b : a);
    }
    EXPECT_EQ(lead->step(), step + 1);
    EXPECT_FALSE(lead->shadow(0)->visible());
  }
  ASSERT_TRUE(WaitForStep(lead, leadscript::kSkillStep));
  EXPECT_EQ(opponent_moves_, 1);
  EXPECT_GE(player_->three_section()->GetCurrentSection(), 0);
  EXPECT_TRUE(lead->shadow(0)->visible());
  EXPECT_FALSE(lead->shadow(1)->visible());
  // Nothing more passes the last step.
  lead->MyDoSwap(0, 0, 1, 0);
  EXPECT_EQ(lead->step(), leadscript::kSkillStep);
  StepSeconds(1);
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kClickSection);
  EXPECT_TRUE(lead->free_play());
  EXPECT_FALSE(lead->shadow(0)->visible());
  EXPECT_FALSE(lead->tip_label()->visible());
  // The scripted moves and the skill leave the opponent standing.
  StepSeconds(4);
  EXPECT_EQ(page_->result(), GamePage::kRunning);
  // From here the board plays by the normal rules, and the battle comes to its end.
  for (int move = 0; move < 200 && page_->result() == GamePage::kRunning; ++move) {
    StepUntil([&] { return player_->IsReadyForTouch() || page_->result() != GamePage::kRunning; });
    if (page_->result() != GamePage::kRunning) break;
    ASSERT_TRUE(player_->IsHasResult());
    const Cell from = player_->tip_from();
    const Cell to = player_->tip_to();
    Tap(from);
    Tap(to);
    StepSeconds(0.5);
  }
  EXPECT_EQ(page_->result(), 0);
  EXPECT_EQ(opponent_moves_, 1);
}

// Neither a pause taken through the background nor the combo guide closing turns pause or the
// hint back on: the hint would take 20 diamonds and do nothing in this battle.
TEST_F(GuidedBattleTest, PauseAndTheHintStayOffWhateverClosesOverTheBattle) {
  PlayerLeadLayer* lead = StartGuided();
  ASSERT_NE(lead, nullptr);
  auto* center = engine::NotificationCenter::SharedInstance();
  center->PostNotification(notify::kPause);
  center->PostNotification(notify::kResume);
  harness_->Step(2);
  EXPECT_FALSE(page_->pause_menu()->enabled());
  EXPECT_FALSE(lead->tip_menu()->enabled());
  center->PostNotification(notify::kAddComboGuideLayer);
  harness_->Step(2);
  page_->RemoveComboGuide(0);
  harness_->Step(2);
  EXPECT_FALSE(page_->pause_menu()->enabled());
  EXPECT_FALSE(lead->tip_menu()->enabled());
}

TEST_F(GuidedBattleTest, ARefillWithoutAPropDrawsAKind) {
  const int table[leadscript::kSize][leadscript::kSize] = {
      {leadscript::kNoProp, 3, leadscript::kNoProp, 1, 1, 1}};
  leadscript::Refill refill(table);
  for (int k = 0; k < 12; ++k) {
    const int kind = refill.Next(0);
    EXPECT_GE(kind, 0);
    EXPECT_LE(kind, 4);
    if (k % 6 == 1) EXPECT_EQ(kind, 3);
  }
  EXPECT_EQ(refill.count(0), 12);
}

}  // namespace
}  // namespace battletest
