// The player's side: touches, the volleys it throws and takes, the hint, the sand bar, the combo
// and its diamonds.
#include "gamepage/proplayer/playerlayer.h"

#include "battlefixture.h"
#include "data/config.h"
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/action/action.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/ailayer.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/shaker.h"
#include "gamepage/proplayer/threesection.h"
#include "shell/notificationnames.h"
#include "witch/witch.h"

namespace battletest {
namespace {

using Cell = PropLayer::Cell;

// The shake runs as a tagged action on the sprite, so a prop shakes exactly while that tag is
// found.
bool Shaking(const Prop* prop) {
  return prop->sprite()->GetActionByTag(Shaker::kShakeActionTag) != nullptr;
}

// Starts each test past the greeting on a quiet board, one with no possible move, so that nothing
// is removed unless a test lays it out. Cells passed to Quiet become knives.
class PlayerLayerTest : public BattleTest {
 protected:
  void SetUp() override {
    StartBattle();
    SkipGreeting();
    SetKinds(player_, Quiet());
    StepSeconds(0.3);
  }
  engine::Point At(int x, int y) const { return CellPoint(player_, x, y); }
  // The force of one plain knife. Expected damage is written as multiples of it, so the tests hold
  // when the configured value changes.
  int KnifeForce() const { return config::GetPassiveForceValue(0, 0, 0); }
};

TEST_F(PlayerLayerTest, TapsSelectSwapAndDeselect) {
  struct Case {
    const char* name;
    Cell second;
    bool swapped;
    Cell selected_after;
  };
  // (2, 2) differs from (1, 1) in both column and row, so it is no neighbour and the second tap
  // selects it instead of swapping.
  const Case cases[] = {
      {"right neighbour swaps", {2, 1}, true, {kNotSet, kNotSet}},
      {"the same prop deselects", {1, 1}, false, {kNotSet, kNotSet}},
      {"a diagonal moves the selection", {2, 2}, false, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetKinds(player_, Quiet());
    StepSeconds(0.3);
    // Props are compared by pointer: after a swap another object stands at (1, 1), even if both
    // were of the same kind.
    Prop* first = player_->prop_at(1, 1);
    const engine::Point rest = first->sprite()->position();
    harness_->Tap(At(1, 1));
    harness_->Step(3);
    EXPECT_EQ(player_->selected_pos(), Cell(1, 1));
    EXPECT_TRUE(Shaking(first));
    harness_->Tap(At(c.second.first, c.second.second));
    // Read straight after the tap, before the move has played out. The wait further down lets it
    // finish before the board is laid out again.
    EXPECT_EQ(player_->prop_at(1, 1) != first, c.swapped);
    EXPECT_EQ(player_->selected_pos(), c.selected_after);
    if (!c.swapped) {
      // The old selection stops shaking and its picture is back where it rests.
      EXPECT_FALSE(Shaking(first));
      EXPECT_EQ(first->sprite()->position(), rest);
    }
    ASSERT_TRUE(StepUntil([&] { return player_->is_settled(); }));
    harness_->Tap(engine::Point(790, 470));  // off the board: clears any selection
  }
}

TEST_F(PlayerLayerTest, DragsSwapPastAThirdOfACell) {
  struct Case {
    const char* name;
    engine::Point delta;
    Cell swapped_with;
  };
  // Sideways the limit lies between 25 and 27, while 24 is enough upwards. With 30 both ways the
  // two directions qualify, and the sideways one wins.
  const Case cases[] = {
      {"27 right swaps right", {27, 0}, {2, 1}},
      {"25 right does nothing", {25, 0}, {kNotSet, kNotSet}},
      {"30 right and up goes right", {30, 30}, {2, 1}},
      {"27 up swaps up", {0, 24}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetKinds(player_, Quiet());
    StepSeconds(0.3);
    Prop* first = player_->prop_at(1, 1);
    harness_->TouchDown(At(1, 1));
    harness_->TouchMove(At(1, 1) + c.delta);
    harness_->TouchUp(At(1, 1) + c.delta);
    // kNotSet marks a case without a swap, where the prop must still be in its own cell. Otherwise
    // the dragged prop itself must be found in the neighbour's cell.
    if (c.swapped_with.first == kNotSet) {
      EXPECT_EQ(player_->prop_at(1, 1), first);
    } else {
      EXPECT_EQ(player_->prop_at(c.swapped_with.first, c.swapped_with.second), first);
    }
    ASSERT_TRUE(StepUntil([&] { return player_->is_settled(); }));
    harness_->Tap(engine::Point(790, 470));
  }
}

TEST_F(PlayerLayerTest, AMovedTouchObeysTheGuardsOfABeganOne) {
  struct Case {
    const char* name;
    void (*block)(PlayerLayer*);
  };
  const Case cases[] = {
      {"the battle ended", [](PlayerLayer* p) { p->set_is_end_game(true); }},
      {"the board is busy", [](PlayerLayer* p) { p->set_touch_able(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prop* first = player_->prop_at(1, 1);
    harness_->TouchDown(At(1, 1));
    // The block comes between the touch and its move, so the touch has begun normally and only a
    // check made on the move can stop it. The 40 moved is well past the 27 that swaps on a free
    // board.
    c.block(player_);
    harness_->TouchMove(At(1, 1) + engine::Point(40, 0));
    harness_->TouchUp(At(1, 1) + engine::Point(40, 0));
    // Thirty frames give a swap that started late the time to show.
    harness_->Step(30);
    EXPECT_EQ(player_->prop_at(1, 1), first);
    // Both flags are put back whichever one the case changed, so the next case begins unblocked.
    player_->set_is_end_game(false);
    player_->set_touch_able(true);
    harness_->Tap(engine::Point(790, 470));
  }
}

TEST_F(PlayerLayerTest, ADragOntoALockedPropClearsTheSelectionAndPutsThePictureBack) {
  Prop* first = player_->prop_at(1, 1);
  const engine::Point rest = first->sprite()->position();
  player_->prop_at(2, 1)->Lock();
  harness_->TouchDown(At(1, 1));
  // Two frames let the shake begin, so that the checks for a still picture at its resting place
  // mean something.
  harness_->Step(2);
  harness_->TouchMove(At(2, 1));
  // Checked before the finger lifts: the move onto the locked prop clears the selection, not the
  // release.
  EXPECT_EQ(player_->selected_pos(), Cell(kNotSet, kNotSet));
  EXPECT_FALSE(Shaking(first));
  EXPECT_EQ(first->sprite()->position(), rest);
  EXPECT_EQ(player_->prop_at(1, 1), first);
  harness_->TouchUp(At(2, 1));
}

// The figure shown for a volley is what its knives take when they land, each knife rounded on
// its own; a critical volley doubles every knife.
TEST_F(PlayerLayerTest, AVolleyShowsWhatItsKnivesDeal) {
  const int f = KnifeForce();
  struct Case {
    const char* name;
    bool crit;
    int figure;
  };
  // One strong and two plain knives. With f = 5 the plain figure is 7 + 10 = 17, since 7.5 is cut
  // to 7, but the critical one is 15 + 20 = 35 and not 34: the doubling comes before the rounding.
  const Case cases[] = {
      {"plain", false, static_cast<int>(1.5 * f) + 2 * f},
      {"critical", true, 3 * f + 4 * f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetKinds(player_, Quiet({{0, 0}, {0, 1}, {0, 2}}));
    player_->prop_at(0, 1)->set_is_strong(true);
    StepSeconds(0.3);
    // Taken anew for each case, because the opponent's loss carries over from the one before.
    const int hp = ai_->hp_progress()->hp();
    player_->set_is_crit(c.crit);
    player_->DealConnect();
    const std::string text = ":" + std::to_string(c.figure);
    engine::LabelAtlas* label = c.crit ? ai_->crit_label() : ai_->hurt_label();
    EXPECT_EQ(label->string(), text);
    EXPECT_EQ(player_->max_damage() >= c.figure, true);
    // The volley uses the critical mark up, so it does not reach the next one.
    EXPECT_FALSE(player_->is_crit());
    ASSERT_TRUE(StepUntil([&] { return player_->is_settled(); }));
    // The board can settle before the last knife lands. The extra second lets the hit points catch
    // up with the figure already shown.
    StepSeconds(1.0);
    EXPECT_EQ(hp - ai_->hp_progress()->hp(), c.figure);
  }
}

// A label still popping keeps its pop: the new figure is written, the knives stay counted and
// the next volley's figure holds them too.
TEST_F(PlayerLayerTest, AHurtLabelStillPoppingKeepsTheKnivesForTheNextFigure) {
  const int f = KnifeForce();
  engine::LabelAtlas* label = ai_->hurt_label();
  // The count is set and the figure shown by direct calls, with no match on the board, so the
  // label and the count are tested without knives in flight.
  player_->setKnifeNum(2);
  player_->displayVersusHurt();
  EXPECT_EQ(label->string(), ":" + std::to_string(2 * f));
  EXPECT_TRUE(label->visible());
  EXPECT_EQ(player_->knife_num(), 0);
  // While it pops, a new volley writes its figure but keeps its knives counted.
  harness_->Step(6);
  player_->setKnifeNum(1);
  player_->displayVersusHurt();
  EXPECT_EQ(label->string(), ":" + std::to_string(f));
  EXPECT_EQ(player_->knife_num(), 1);
  // After the pop the next volley's figure holds them too, and the count starts again.
  StepSeconds(0.45);
  EXPECT_FALSE(label->visible());
  // setKnifeNum replaces the count, so the one knife kept from before is added by hand: 1 + 2 = 3
  // knives, and a figure of 3f.
  player_->setKnifeNum(player_->knife_num() + 2);
  player_->displayVersusHurt();
  EXPECT_EQ(label->string(), ":" + std::to_string(3 * f));
  EXPECT_EQ(player_->knife_num(), 0);
  EXPECT_EQ(player_->max_damage(), 3 * f);
}

TEST_F(PlayerLayerTest, DiamondsComeInThirdsByDifficulty) {
  struct Case {
    int level_type;
    bool strong;
    int props;
    int whole;
  };
  // At level type 0 three plain props make one diamond and a single strong one gives as much. At
  // type 2 one plain prop is enough, and two strong ones at type 1 reach five.
  const Case cases[] = {{2, false, 1, 1}, {0, false, 3, 1}, {0, true, 1, 1}, {1, true, 2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level_type << (c.strong ? " strong " : " ") << c.props);
    // The battle from SetUp is removed and the store set to zero before a new one starts, so no
    // fraction of a diamond is left over from an earlier case.
    scene_->RemoveAllChildren();
    datamanager::CoinManager::SaveCoinNum(0);
    StartBattle(0, c.level_type);
    for (int i = 0; i < c.props; ++i) {
      engine::NotificationCenter::SharedInstance()->PostNotification(notify::kAddCoin,
                                                                     uintptr_t{c.strong});
    }
    EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), c.whole);
    EXPECT_EQ(player_->coin_label()->string(), std::to_string(c.whole));
  }
}

class HintTest : public PlayerLayerTest {
 protected:
  // A board whose only possible swap is (3, 0) with (3, 1): knives at (1, 0), (2, 0), (3, 1).
  void SetUp() override {
    // Stored before the base SetUp starts the battle, which takes its diamonds from there. 25 pays
    // for one hint and leaves 5.
    datamanager::CoinManager::SaveCoinNum(25);
    PlayerLayerTest::SetUp();
    // Swapping (3, 0) with (3, 1) brings the upper knife down beside the other two and makes a row
    // of three.
    SetKinds(player_, Quiet({{1, 0}, {2, 0}, {3, 1}}));
    StepSeconds(0.3);
  }
  int Thirds() const { return player_->coin_thirds(); }
};

TEST_F(HintTest, TheHintBuysOneMoveAndHoldsTheBoardUntilIt) {
  const int before = Thirds();
  player_->beginTip();
  // The price is taken at once, before the swap is played: 25 diamonds become 5.
  EXPECT_EQ(Thirds(), before - PlayerLayer::kHintThirds);
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 5);
  EXPECT_FALSE(player_->tip_item()->enabled());
  harness_->Step(2);
  EXPECT_TRUE(player_->tip_pending());
  EXPECT_FALSE(player_->touch_able());
  // A touch while the hint's swap is pending does nothing.
  harness_->Tap(At(0, 5));
  EXPECT_EQ(player_->selected_pos(), Cell(kNotSet, kNotSet));
  // The swap must start by itself within 30 frames. Being unsettled is the sign that it has.
  ASSERT_TRUE(StepUntil([&] { return !player_->is_settled(); }, 30));
  EXPECT_FALSE(player_->tip_pending());
  EXPECT_EQ(player_->swap_from(), Cell(3, 0));
}

TEST_F(HintTest, AHintThatCannotPlayGivesTheTouchAndThePriceBack) {
  struct Case {
    const char* name;
    void (*spoil)(PlayerLayer*);
  };
  const Case cases[] = {
      {"no possible move", [](PlayerLayer* p) { SetKinds(p, Quiet()); }},
      {"stopped before its swap", [](PlayerLayer* p) { p->StopTip(); }},
      {"its cell locked before its swap", [](PlayerLayer* p) { p->prop_at(3, 0)->Lock(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetKinds(player_, Quiet({{1, 0}, {2, 0}, {3, 1}}));
    StepSeconds(0.3);
    const int before = Thirds();
    player_->beginTip();
    // This case has to spoil the board before the hint looks for a move, so it acts before any
    // frame passes. The other two need a hint that has found its move and is waiting to play it.
    if (std::string(c.name) == "no possible move") {
      c.spoil(player_);
      harness_->Step(2);
    } else {
      harness_->Step(2);
      ASSERT_TRUE(player_->tip_pending());
      c.spoil(player_);
      // Waits beyond the moment of the swap, so a swap that still went ahead would be noticed.
      harness_->Step(FramesFor(0.3));
    }
    EXPECT_EQ(Thirds(), before);
    EXPECT_TRUE(player_->touch_able());
    EXPECT_TRUE(player_->is_settled());
    EXPECT_FALSE(player_->tip_pending());
    // Frees the cell that the last case locks. Unlocking the whole row spares naming the cell.
    for (int x = 0; x < 6; ++x) player_->prop_at(x, 0)->Unlock();
  }
}

TEST_F(HintTest, SpendingNeverGoesBelowZero) {
  datamanager::CoinManager::SaveCoinNum(0);
  scene_->RemoveAllChildren();
  StartBattle();
  SkipGreeting();
  EXPECT_FALSE(player_->tip_item()->enabled());
  EXPECT_FALSE(player_->SubCoin());
  // Called directly, past the disabled button, to show that the purchase itself also refuses when
  // there is nothing to spend.
  player_->beginTip();
  EXPECT_EQ(player_->coin_thirds(), 0);
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 0);
}

TEST_F(HintTest, TheHintButtonWaitsForTheEndOfTheGreeting) {
  // SetUp has already skipped a greeting, so a new battle is needed to see the button before one
  // ends.
  scene_->RemoveAllChildren();
  StartBattle();
  EXPECT_FALSE(player_->tip_menu()->enabled());
  SkipGreeting();
  EXPECT_TRUE(player_->tip_menu()->enabled());
}

TEST_F(PlayerLayerTest, AFullSandBarMakesEveryPropStrongAndEmptiesAgain) {
  // Each removed prop adds 2, so 48 give 96, and the next 3 would make 102, which is past full.
  player_->AddSandProg(48);  // 96
  EXPECT_FLOAT_EQ(player_->sand_value(), 96);
  player_->AddSandProg(3);
  EXPECT_FALSE(player_->sand_accept());
  for (int x = 0; x < 6; ++x) EXPECT_TRUE(player_->prop_at(x, 3)->is_strong());
  player_->set_removed_num(4);
  player_->AddSandProg(4);  // not accepted: the count waits
  EXPECT_EQ(player_->removed_num(), 4);
  StepSeconds(1.85);
  EXPECT_TRUE(player_->sand_accept());
  EXPECT_FLOAT_EQ(player_->sand_value(), 0);
  // An idle bar empties at 4 percent a second.
  player_->AddSandProg(10);
  // Ten props give 20, and one second takes 4 off. The tolerance covers the stepping in whole
  // frames.
  StepSeconds(1.0);
  EXPECT_NEAR(player_->sand_value(), 16, 0.5);
}

TEST_F(PlayerLayerTest, TheFourthComboCastsTheAngerAttackAfterItsGuideShowedOnce) {
  Listen({notify::kAddComboGuideLayer});
  const int f = KnifeForce();
  // Two knives on the board give the attack a figure of 2f. The later single knife adds f, so the
  // total loss stands at 3f.
  SetKinds(player_, Quiet({{0, 5}, {5, 5}}));
  const int hp = ai_->hp_progress()->hp();
  // The first time the guide shows instead; closing it casts the attack.
  player_->Combo(4);
  EXPECT_EQ(HeardNames(), std::vector<std::string>{notify::kAddComboGuideLayer});
  ASSERT_TRUE(page_->guide_shown());
  EXPECT_EQ(ai_->hp_progress()->hp(), hp);
  page_->RemoveComboGuide(0);
  // The stored false keeps the guide from showing again. With a default of true, a missing key
  // would fail here.
  EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML(datamanager::kIsComboGuideKey, true));
  EXPECT_EQ(ai_->skill_hurt_label()->string(), ":" + std::to_string(2 * f));
  ASSERT_TRUE(StepUntil([&] { return player_->is_settled(); }));
  StepSeconds(1.0);
  EXPECT_EQ(hp - ai_->hp_progress()->hp(), 2 * f);

  // From then on the fourth combo casts at once, and stops the combo for the rest of the move.
  SetKinds(player_, Quiet({{0, 5}}));
  player_->Combo(4);
  EXPECT_FALSE(player_->combo_enabled());
  EXPECT_FALSE(page_->guide_shown());
  ASSERT_TRUE(StepUntil([&] { return player_->is_settled(); }));
  StepSeconds(1.0);
  EXPECT_EQ(hp - ai_->hp_progress()->hp(), 3 * f);

  // Once the battle is over the fourth combo does nothing.
  player_->set_is_end_game(true);
  SetKinds(player_, Quiet({{0, 5}}));
  player_->Combo(4);
  StepSeconds(1.0);
  EXPECT_EQ(hp - ai_->hp_progress()->hp(), 3 * f);
}

TEST_F(PlayerLayerTest, ASkillStillUnderItsBannerWhenTheBattleEndsIsNotCast) {
  struct Case {
    const char* name;
    bool end_first;
  };
  // The first run proves that the skill does hold props and hurt, so the second run's lack of both
  // comes from the battle's end alone.
  for (const Case& c : {Case{"battle running", false}, Case{"battle ended under the banner", true}}) {
    SCOPED_TRACE(c.name);
    player_->set_is_end_game(false);
    SetKinds(player_, Quiet());
    StepSeconds(0.3);
    // Fills one section, so that the click has a skill to cast.
    player_->GainMagic(ThreeSection::kPointsPerSection);
    const int hp = ai_->hp_progress()->hp();
    engine::NotificationCenter::SharedInstance()->PostNotification(notify::kClickSection);
    if (c.end_first) player_->set_is_end_game(true);
    // 0.4 s of banner, then the ice witch's arrows hold props of the other board.
    StepSeconds(1.0);
    int held = 0;
    for (int x = 0; x < 6; ++x) {
      // Held props are counted as those not enabled on the opponent's board.
      for (int y = 0; y < 6; ++y) held += ai_->prop_at(x, y)->is_enabled() ? 0 : 1;
    }
    EXPECT_EQ(held > 0, !c.end_first);
    // The damage comes later than the hold, so it gets its own wait.
    StepSeconds(3.0);
    EXPECT_EQ(hp - ai_->hp_progress()->hp() > 0, !c.end_first);
  }
}

}  // namespace
}  // namespace battletest
