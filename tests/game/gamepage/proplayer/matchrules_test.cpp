// Swaps, line shapes, special props, flood marking, counting and the rhythm of a chain.
#include <set>

#include "boardfixture.h"

namespace boardtest {
namespace {

// A background without a line and without knives: rows alternate between two patterns of the
// kinds 0, 1, 2 and 4, which hold no possible swap. Knives written on it form lines only with
// each other; the knives at (2, 5), (4, 5) and (5, 5) always give one possible swap, so that a
// board at rest is never reshuffled.
Rows WithKnives(const std::vector<Cell>& knives) {
  Rows rows;
  for (int y = 5; y >= 0; --y) rows.push_back(y % 2 == 0 ? "012401" : "240124");
  for (const Cell& c : knives) rows[5 - c.second][c.first] = '3';
  for (int x : {2, 4, 5}) rows[0][x] = '3';
  return rows;
}

std::vector<Cell> Row(int y, int x0, int x1) {
  std::vector<Cell> cells;
  for (int x = x0; x <= x1; ++x) cells.push_back(Cell(x, y));
  return cells;
}

std::vector<Cell> Column(int x, int y0, int y1) {
  std::vector<Cell> cells;
  for (int y = y0; y <= y1; ++y) cells.push_back(Cell(x, y));
  return cells;
}

std::vector<Cell> Join(std::vector<Cell> a, const std::vector<Cell>& b) {
  for (const Cell& c : b) {
    if (std::find(a.begin(), a.end(), c) == a.end()) a.push_back(c);
  }
  return a;
}

std::set<Cell> Marked(const PropLayer* board) {
  std::set<Cell> cells;
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      if (board->is_marked(x, y)) cells.insert(Cell(x, y));
    }
  }
  return cells;
}

using MatchRulesTest = BoardTest;

// Each timed step of a move starts on the frame after it was scheduled, so a span the rules give
// as `nominal` seconds takes up to two frames more per step: the start and the rounding.
void ExpectSpan(unsigned frames, double nominal, int steps) {
  const double seconds = frames * static_cast<double>(engine::HeadlessHarness::kFrameSeconds);
  EXPECT_GE(seconds, nominal - 0.5 / 60) << frames << " frames";
  EXPECT_LE(seconds, nominal + 2.0 * steps / 60) << frames << " frames";
}

enum class Special { kNone, kStrong, kKey };

struct ShapeCase {
  const char* name;
  std::vector<Cell> knives;
  int combo_count;
  Special special;
  Cell special_cell;
};

TEST_F(MatchRulesTest, LineShapesMakeTheirSpecialProp) {
  const ShapeCase cases[] = {
      {"three in a row disappear in place", Row(0, 1, 3), 0, Special::kNone, {}},
      {"three in a column disappear in place", Column(2, 0, 2), 0, Special::kNone, {}},
      {"two separate lines are both removed",
       Join(Row(0, 0, 2), Column(5, 1, 3)),
       0,
       Special::kNone,
       {}},
      {"four in a row, later elimination: middle", Row(0, 1, 4), 1, Special::kStrong, {2, 0}},
      {"five in a row, later elimination: middle", Row(3, 0, 4), 1, Special::kStrong, {2, 3}},
      {"six in a row make a key", Row(0, 0, 5), 1, Special::kKey, {2, 0}},
      {"four in a column, later elimination: middle", Column(0, 1, 4), 2, Special::kStrong, {0, 2}},
      {"L of five", Join(Row(0, 0, 2), Column(0, 0, 2)), 0, Special::kStrong, {0, 0}},
      {"T of five", Join(Row(0, 0, 2), Column(1, 0, 2)), 0, Special::kStrong, {1, 0}},
      {"+ of five", Join(Row(1, 0, 2), Column(1, 0, 2)), 0, Special::kStrong, {1, 1}},
      {"cross of six makes a key", Join(Row(0, 0, 3), Column(0, 0, 2)), 0, Special::kKey, {0, 0}},
      {"vertical T of five", Join(Column(0, 0, 2), Row(2, 0, 2)), 0, Special::kStrong, {0, 2}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestBoard* board = MakeBoard(WithKnives(c.knives));
    handler_->effects.clear();
    board->set_combo_count(c.combo_count);
    board->DealConnect();

    std::set<Cell> expected(c.knives.begin(), c.knives.end());
    if (c.special != Special::kNone) expected.erase(c.special_cell);
    EXPECT_EQ(Marked(board), expected);
    EXPECT_EQ(board->has_special(), c.special != Special::kNone);
    // Every removed prop starts its effect once, the special one included.
    EXPECT_EQ(handler_->effects.size(), c.knives.size());
    if (c.special == Special::kNone) {
      for (const Cell& k : c.knives)
        EXPECT_FALSE(board->prop_at(k.first, k.second)->sprite()->visible());
    } else {
      const Prop* special = board->prop_at(c.special_cell.first, c.special_cell.second);
      EXPECT_EQ(special->is_key(), c.special == Special::kKey);
      EXPECT_EQ(special->kind(), c.special == Special::kKey ? kKey : kKnife);
      EXPECT_EQ(special->is_strong(), c.special == Special::kStrong);
      EXPECT_TRUE(special->sprite()->visible());
    }
    board->RemoveFromParent();
  }
}

struct SwapCase {
  const char* name;
  std::vector<Cell> knives;
  Cell from;
  Cell to;
  Cell special_cell;
};

TEST_F(MatchRulesTest, FirstEliminationMakesTheSpecialPropOnTheSwappedCell) {
  const std::vector<Cell> four_gap = {{1, 0}, {2, 0}, {4, 0}, {3, 1}};
  const std::vector<Cell> four_end = {{0, 0}, {1, 0}, {2, 0}, {4, 0}};
  const SwapCase cases[] = {
      {"vertical swap, origin above the line", four_gap, {3, 1}, {3, 0}, {3, 0}},
      {"vertical swap, origin on the line", four_gap, {3, 0}, {3, 1}, {3, 0}},
      {"horizontal swap, origin on the line", four_end, {3, 0}, {4, 0}, {3, 0}},
      {"horizontal swap, target on the line", four_end, {4, 0}, {3, 0}, {3, 0}},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestBoard* board = MakeBoard(WithKnives(c.knives));
    board->DoSwap(c.from.first, c.from.second, c.to.first, c.to.second);
    StepToFirstElimination(board);
    const Prop* special = board->prop_at(c.special_cell.first, c.special_cell.second);
    EXPECT_EQ(special->kind(), kKnife);
    EXPECT_TRUE(special->is_strong());
    EXPECT_TRUE(Shows(special, "prop/strong-3.png"));
    EXPECT_EQ(Marked(board).size(), 3u);
    board->RemoveFromParent();
  }
}

TEST_F(MatchRulesTest, FloodMarksLinesJoinedToACross) {
  // An L at (0, 0) whose upright ends in a second row of knives.
  TestBoard* board = MakeBoard(WithKnives(Join(Join(Row(0, 0, 2), Column(0, 0, 2)), Row(2, 0, 2))));
  board->DealConnect();
  const std::set<Cell> expected = {{1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
  EXPECT_EQ(Marked(board), expected);
  EXPECT_TRUE(board->prop_at(0, 0)->is_strong());
  // Props reached by the flood stay visible until the refill reuses them.
  EXPECT_TRUE(board->prop_at(2, 2)->sprite()->visible());
}

TEST_F(MatchRulesTest, KeysAndDisabledPropsNeverJoinALineButLockedOnesDo) {
  TestBoard* board = MakeBoard(WithKnives(Row(0, 0, 2)));
  board->prop_at(1, 0)->ChangeToKeyState();
  board->DealConnect();
  EXPECT_TRUE(Marked(board).empty());

  board->SetKinds(WithKnives(Row(0, 0, 2)));
  board->prop_at(1, 0)->set_is_enabled(false);
  board->DealConnect();
  EXPECT_TRUE(Marked(board).empty());

  board->SetKinds(WithKnives(Row(0, 0, 2)));
  board->prop_at(1, 0)->Lock();
  board->DealConnect();
  EXPECT_EQ(Marked(board), (std::set<Cell>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(MatchRulesTest, CountsKnivesBottlesAndSandOfMarkedCellsOnly) {
  struct Case {
    int combo_count;
    int removed;
  };
  // Sand counts the first five eliminations of a move only.
  for (const Case& c : {Case{0, 3}, Case{4, 3}, Case{5, 0}, Case{7, 0}}) {
    SCOPED_TRACE(c.combo_count);
    TestBoard* board = MakeBoard(WithKnives(Row(0, 1, 4)));
    board->prop_at(4, 0)->set_is_strong(true);
    board->set_combo_count(c.combo_count);
    board->DealConnect();
    EXPECT_EQ(board->removed_num(), c.removed);
    // The special cell (column 2) is not counted; the strong knife at (4, 0) is.
    EXPECT_EQ(board->knife_num(), 3);
    EXPECT_EQ(board->strong_knife_num(), 1);
    EXPECT_EQ(board->knife_shows, 1);
    EXPECT_EQ(board->knife_elimination_num(), 1);
    EXPECT_EQ(board->sand, c.removed ? std::vector<int>{c.removed} : std::vector<int>{});
    board->RemoveFromParent();
  }
}

TEST_F(MatchRulesTest, SwapWithoutALineGoesBackAndRestsAfterTwoMoves) {
  TestBoard* board = MakeBoard(WithKnives({}));
  const Prop* a = board->prop_at(0, 0);
  const Prop* b = board->prop_at(1, 0);
  board->DoSwap(0, 0, 1, 0);
  EXPECT_FALSE(board->touch_able());
  harness_->Step(FramesFor(0.40));
  EXPECT_FALSE(board->is_settled());
  ASSERT_TRUE(StepUntil([&] { return board->is_settled(); }, 10));
  ExpectSpan(harness_->frames(), 0.44, 2);
  EXPECT_TRUE(board->touch_able());
  EXPECT_EQ(board->combo_count(), 0);
  EXPECT_EQ(board->prop_at(0, 0), a);
  EXPECT_EQ(board->prop_at(1, 0), b);
  EXPECT_EQ(a->sprite()->position(), Prop::GetActualPosition(0, 0));
  EXPECT_EQ(board->at_rest, 1);
  EXPECT_EQ(witch_.im_free, 0);
  EXPECT_EQ(oppo_witch_.oppo_is_free, 0);
}

TEST_F(MatchRulesTest, ChainRunsInItsRhythmAndCallsComboFromTheSecondElimination) {
  // Column 0 removes knives, then the refills line up bottles, then handcuffs, then nothing.
  // The knives on row 5 keep a possible swap, so the board comes to rest without a reshuffle.
  std::vector<std::deque<int>> refills(6);
  refills[0] = {1, 1, 1, 4, 4, 4, 0, 2, 0};
  TestBoard* board = MakeBoard(WithKnives(Column(0, 0, 2)), refills);
  std::vector<unsigned> starts;
  int seen = 0;
  board->DealConnect();
  starts.push_back(harness_->frames());
  seen = board->combo_count();
  ASSERT_TRUE(StepUntil([&] {
    if (board->combo_count() != seen) {
      seen = board->combo_count();
      starts.push_back(harness_->frames());
    }
    return board->at_rest > 0;
  }));
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(board->combos, (std::vector<int>{1, 2}));
  // 0.37 s after the first elimination, 0.47 s after later ones.
  ExpectSpan(starts[1] - starts[0], 0.37, 1);
  ExpectSpan(starts[2] - starts[1], 0.47, 1);
  EXPECT_EQ(board->at_rest, 1);
  EXPECT_EQ(witch_.im_free, 1);
  EXPECT_EQ(oppo_witch_.oppo_is_free, 1);
  EXPECT_EQ(board->Describe().substr(0, 11), "0 4 3 1 3 3");
}

TEST_F(MatchRulesTest, SpecialPropEliminationIsFollowedAfterItsSlides) {
  TestBoard* board = MakeBoard(WithKnives(Row(0, 1, 4)));
  board->set_combo_count(1);
  board->DealConnect();
  // Every elimination hands its sand on (the test side never uses it up): the second hand-over
  // marks the next elimination.
  ASSERT_EQ(board->sand.size(), 1u);
  const unsigned start = harness_->frames();
  ASSERT_TRUE(StepUntil([&] { return board->sand.size() == 2; }));
  ExpectSpan(harness_->frames() - start, 0.44, 1);
}

TEST_F(MatchRulesTest, KeyClickUnlocksTheBoardAndHurtsLikeAStrongKnife) {
  TestBoard* board = MakeBoard(WithKnives({}));
  board->prop_at(2, 2)->ChangeToKeyState();
  board->prop_at(0, 0)->Lock();
  board->prop_at(5, 1)->Lock();
  handler_->effects.clear();
  board->ClickKey(Cell(2, 2));
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) EXPECT_FALSE(board->prop_at(x, y)->is_locked());
  }
  ASSERT_EQ(handler_->effects.size(), 1u);
  EXPECT_EQ(handler_->effects[0].kind, kKey);
  EXPECT_EQ(board->knife_num(), 1);
  EXPECT_EQ(board->strong_knife_num(), 1);
  EXPECT_TRUE(board->is_last_knife_strong());
  EXPECT_EQ(board->knife_shows, 1);
  EXPECT_EQ(board->ready_for_swap, 1);
  EXPECT_FALSE(board->touch_able());
  ASSERT_TRUE(StepUntil([&] { return board->is_settled(); }));
  EXPECT_FALSE(board->prop_at(2, 5)->is_key());
}

TEST_F(MatchRulesTest, KeyClickOnADisabledPropDoesNothing) {
  TestBoard* board = MakeBoard();
  board->prop_at(1, 1)->ChangeToKeyState();
  board->prop_at(1, 1)->set_is_enabled(false);
  board->prop_at(0, 0)->Lock();
  board->ClickKey(Cell(1, 1));
  EXPECT_TRUE(board->is_settled());
  EXPECT_TRUE(board->prop_at(0, 0)->is_locked());
  EXPECT_EQ(board->ready_for_swap, 0);
}

TEST_F(MatchRulesTest, TimeScaleZeroAndPausedActionsHoldAMove) {
  TestBoard* board = MakeBoard(WithKnives({{1, 0}, {2, 0}, {3, 1}}));
  board->DoSwap(3, 1, 3, 0);
  harness_->Step(5);
  const engine::Point halfway = board->prop_at(3, 0)->sprite()->position();
  harness_->director()->scheduler()->set_time_scale(0);
  harness_->Step(120);
  EXPECT_EQ(board->prop_at(3, 0)->sprite()->position(), halfway);
  EXPECT_EQ(board->combo_count(), 0);
  harness_->director()->scheduler()->set_time_scale(1);

  // Holding the board's own actions holds the chain while the props finish their motions.
  StepToFirstElimination(board);
  board->PauseActions();
  const int combo = board->combo_count();
  harness_->Step(120);
  EXPECT_EQ(board->combo_count(), combo);
  EXPECT_FALSE(board->is_settled());
  board->ResumeActions();
  EXPECT_TRUE(StepUntil([&] { return board->is_settled(); }));
}

TEST_F(MatchRulesTest, PauseHidesThePropsAndResumeRestoresTouch) {
  TestBoard* board = MakeBoard();
  board->Pause();
  EXPECT_FALSE(board->touch_able());
  EXPECT_FALSE(board->prop_at(3, 3)->sprite()->visible());
  board->Resume();
  EXPECT_TRUE(board->touch_able());
  EXPECT_TRUE(board->prop_at(3, 3)->sprite()->visible());
  board->PauseWithOutHideProps();
  EXPECT_FALSE(board->touch_able());
  EXPECT_TRUE(board->prop_at(3, 3)->sprite()->visible());
}

// The anger attack marks knives and asks the board to remove them: a board in the middle of a
// chain lets the pending refill take them, with no second chain beside the running one.
TEST_F(MatchRulesTest, PropsASkillMarksMidChainGoWithThePendingRefill) {
  std::vector<std::deque<int>> refills(6);
  refills[0] = {1, 1, 1, 4, 4, 4, 0, 2, 0};
  refills[5] = {3};
  TestBoard* board = MakeBoard(WithKnives(Column(0, 0, 2)), refills);
  board->on_combo = [board](int n) {
    if (n != 1) return;
    board->MarkForSkill(5, 3);
    board->RemoveSkillMarked();
  };
  board->DealConnect();
  ASSERT_TRUE(StepUntil([&] { return board->at_rest > 0; }));
  harness_->Step(FramesFor(1.0));
  EXPECT_EQ(board->combos, (std::vector<int>{1, 2}));
  EXPECT_EQ(board->at_rest, 1);
  EXPECT_EQ(witch_.im_free, 1);
  // Column 5 closed up over the removed cell and took the refill on top.
  EXPECT_EQ(board->prop_at(5, 3)->kind(), kBottle);
  EXPECT_EQ(board->prop_at(5, 4)->kind(), kKnife);
}

TEST_F(MatchRulesTest, PropsASkillMarksAreRemovedAtRestOrAfterTheSwapBack) {
  for (bool during_swap_back : {false, true}) {
    SCOPED_TRACE(during_swap_back);
    std::vector<std::deque<int>> refills(6);
    refills[5] = {3};
    TestBoard* board = MakeBoard(WithKnives({}), refills);
    const Prop* a = board->prop_at(0, 0);
    if (during_swap_back) {
      board->DoSwap(0, 0, 1, 0);
      harness_->Step(FramesFor(0.3));
    }
    board->MarkForSkill(5, 3);
    board->RemoveSkillMarked();
    EXPECT_FALSE(board->touch_able());
    ASSERT_TRUE(StepUntil([&] { return board->is_settled(); }));
    EXPECT_EQ(board->prop_at(0, 0), a);
    EXPECT_EQ(board->prop_at(5, 4)->kind(), kKnife);
    EXPECT_TRUE(board->combos.empty());
    EXPECT_EQ(board->at_rest, 1);
    board->RemoveFromParent();
  }
}

TEST_F(MatchRulesTest, AVolleyIsRolledOnceBeforeItsFirstKnifeFlies) {
  TestBoard* board = MakeBoard(WithKnives(Join(Column(0, 0, 2), Row(3, 2, 4))));
  std::vector<size_t> effects_at_roll;
  board->on_roll = [&] { effects_at_roll.push_back(handler_->effects.size()); };
  handler_->effects.clear();
  board->DealConnect();
  EXPECT_EQ(effects_at_roll, (std::vector<size_t>{0}));
  ASSERT_TRUE(StepUntil([&] { return board->is_settled(); }));

  board->prop_at(2, 2)->ChangeToKeyState();
  const size_t before = handler_->effects.size();
  board->ClickKey(Cell(2, 2));
  EXPECT_EQ(effects_at_roll, (std::vector<size_t>{0, before}));
}

}  // namespace
}  // namespace boardtest
