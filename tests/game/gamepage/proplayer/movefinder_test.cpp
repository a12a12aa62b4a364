// The search for a possible swap, the fresh board and the reshuffle.
#include <set>

#include "boardfixture.h"
#include "engine/base/random.h"

namespace boardtest {
namespace {

// A background that holds no line and no possible swap, and no knives (see the match tests).
Rows Background(const std::vector<Cell>& knives) {
  // Rows run top first while cells count rows from the bottom, so y = 5 is pushed first and cell
  // (3, 0) ends up as the fourth character of rows[5].
  Rows rows;
  for (int y = 5; y >= 0; --y) rows.push_back(y % 2 == 0 ? "012401" : "240124");
  for (const Cell& c : knives) rows[5 - c.second][c.first] = '3';
  return rows;
}

// The Expand calls return the first and last index of the run through a cell, both inclusive. A
// difference of 2 therefore means three equal props, as with (0, 2) for rows 0 to 2.
bool HasReadyLine(const PropLayer* board) {
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      const Cell across = board->ExpandHorizontal(x, y);
      const Cell up = board->ExpandVertical(x, y);
      if (across.second - across.first >= 2 || up.second - up.first >= 2) return true;
    }
  }
  return false;
}

using MoveFinderTest = BoardTest;

// `from` is the gap that would complete the line and `to` is the neighbour whose prop moves into
// it. Both are kNotSet when no swap is expected.
struct FinderCase {
  const char* name;
  std::vector<Cell> knives;
  std::vector<Cell> locked;
  Cell from;
  Cell to;
};

// In the first case the knives at columns 0 and 1 of row 0 need a third at column 2. Swapping (2,
// 0) with the knife at (3, 0) supplies it, so the gap is the origin and the knife the target. The
// later cases offer several swaps at once, and the expected one shows which the scan meets first.
TEST_F(MoveFinderTest, FindsTheFirstSwapInScanOrder) {
  const Cell none(kNotSet, kNotSet);
  const FinderCase cases[] = {
      {"the only swap: gap (2, 0), third (3, 0)", {{0, 0}, {1, 0}, {3, 0}}, {}, {2, 0}, {3, 0}},
      {"smallest column wins",
       {{3, 2}, {4, 2}, {5, 3}, {1, 4}, {1, 5}, {0, 3}},
       {},
       {1, 3},
       {0, 3}},
      {"then smallest row", {{1, 4}, {1, 5}, {2, 3}, {1, 1}, {1, 2}, {2, 0}}, {}, {1, 0}, {2, 0}},
      {"A1 before A5 at one pair", {{2, 0}, {3, 0}, {0, 0}, {5, 0}}, {}, {1, 0}, {0, 0}},
      {"A4 before A6", {{0, 2}, {1, 2}, {2, 3}, {2, 1}}, {}, {2, 2}, {2, 3}},
      {"A before B at one cell", {{0, 0}, {1, 0}, {0, 1}, {3, 0}, {0, 3}}, {}, {2, 0}, {3, 0}},
      {"B before C at one cell", {{0, 0}, {0, 1}, {2, 0}, {0, 3}, {1, 1}}, {}, {0, 2}, {0, 3}},
      {"C at an earlier column before B", {{2, 2}, {2, 3}, {1, 1}, {3, 1}}, {}, {2, 1}, {2, 2}},
      {"C1 before C2", {{1, 2}, {3, 2}, {2, 1}, {2, 3}}, {}, {2, 2}, {2, 1}},
      {"a column with a gap", {{2, 1}, {2, 3}, {3, 2}}, {}, {2, 2}, {3, 2}},
      {"a locked third cell is skipped",
       {{0, 0}, {1, 0}, {3, 0}, {4, 4}, {5, 4}, {3, 5}},
       {{3, 0}},
       {3, 4},
       {3, 5}},
      {"a locked gap is skipped",
       {{0, 0}, {1, 0}, {3, 0}, {4, 4}, {5, 4}, {3, 5}},
       {{2, 0}},
       {3, 4},
       {3, 5}},
      {"locked cells may be part of the line",
       {{0, 0}, {1, 0}, {3, 0}},
       {{0, 0}, {1, 0}},
       {2, 0},
       {3, 0}},
      {"no swap", {{0, 0}, {1, 0}}, {}, none, none},
  };
  for (const FinderCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestBoard* board = MakeBoard(Background({}));
    // The kinds are laid again after the board is built, because building from a background
    // without a swap puts three diamonds on it. Those would add a swap that the cases do not
    // expect.
    board->SetKinds(Background(c.knives));
    for (const Cell& l : c.locked) board->prop_at(l.first, l.second)->Lock();
    // A remembered swap that is still good is returned without a search, so it has to be cleared
    // for the scan order to show.
    board->set_tip(none, none);
    EXPECT_EQ(board->IsHasResult(), c.from != none);
    EXPECT_EQ(board->tip_from(), c.from);
    EXPECT_EQ(board->tip_to(), c.to);
    if (c.from != none) {
      // The third of the tip cells is the prop that has to move, not the gap it moves into.
      EXPECT_EQ(board->tip_cells()[2], c.to);
    }
    board->RemoveFromParent();
  }
}

// Knives at (4, 4) and (5, 4) need (3, 4) filled from (3, 5). The second layout adds a swap at
// column 2, which a new search would meet before column 3, so the answer tells whether a search
// took place.
TEST_F(MoveFinderTest, KeepsTheRememberedSwapWhileItIsStillGood) {
  TestBoard* board = MakeBoard(Background({{4, 4}, {5, 4}, {3, 5}}));
  ASSERT_TRUE(board->IsHasResult());
  ASSERT_EQ(board->tip_from(), Cell(3, 4));
  // An earlier swap appears: the remembered one is kept without a new search.
  board->SetKinds(Background({{4, 4}, {5, 4}, {3, 5}, {0, 0}, {1, 0}, {3, 0}}));
  EXPECT_TRUE(board->IsHasResult());
  EXPECT_EQ(board->tip_from(), Cell(3, 4));
  EXPECT_EQ(board->tip_to(), Cell(3, 5));
  // Once its origin is locked, the search starts again and finds the earlier one.
  board->prop_at(3, 4)->Lock();
  EXPECT_TRUE(board->IsHasResult());
  EXPECT_EQ(board->tip_from(), Cell(2, 0));
  EXPECT_EQ(board->tip_to(), Cell(3, 0));
}

// Empty rows let the board draw its own props from the seed. The tip is read without calling
// IsHasResult, so it must already have been set while the board was built.
TEST_F(MoveFinderTest, FreshBoardsHaveNoLineAndAPossibleSwap) {
  for (int seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    TestBoard* board = MakeBoard({}, {}, seed);
    EXPECT_FALSE(HasReadyLine(board));
    const Cell from = board->tip_from();
    const Cell to = board->tip_to();
    // The distance below has a meaning only for real cells, so an unset origin ends the test here.
    ASSERT_NE(from.first, kNotSet);
    // The two cells must be direct neighbours: (2, 0) and (3, 0) give 1 + 0, while a diagonal pair
    // would give 2.
    EXPECT_EQ(std::abs(from.first - to.first) + std::abs(from.second - to.second), 1);
    board->RemoveFromParent();
  }
}

TEST_F(MoveFinderTest, TheDiamondFallbackIsNotCheckedAgain) {
  // Seed 15595 draws a board without a possible swap. The three diamonds give it one, and, with
  // the two diamonds already below (4, 2), also a ready line in column 4; nothing searches again.
  TestBoard* board = MakeBoard({}, {}, 15595);
  for (Cell c : {Cell(2, 3), Cell(3, 3), Cell(4, 2), Cell(4, 1), Cell(4, 0)}) {
    EXPECT_EQ(board->prop_at(c.first, c.second)->kind(), kDiamond);
  }
  // Building the board left no tip behind; the IsHasResult call below is what runs the search.
  EXPECT_EQ(board->tip_from(), Cell(kNotSet, kNotSet));
  EXPECT_EQ(board->ExpandVertical(4, 0), Cell(0, 2));
  EXPECT_TRUE(board->IsHasResult());
}

TEST_F(MoveFinderTest, TheSameSeedGivesTheSameBoard) {
  const std::string first = MakeBoard({}, {}, 12345)->Describe();
  engine::Random::Seed(99);  // whatever was drawn before, the board reseeds itself
  EXPECT_EQ(MakeBoard({}, {}, 12345)->Describe(), first);
  // Another seed must give another board, or the equality above would also hold for a board that
  // ignores its seed.
  EXPECT_NE(MakeBoard({}, {}, 12346)->Describe(), first);
}

// The diamonds at (2, 3) and (3, 3) lack a third at (4, 3), and the one at (4, 2) lies right below
// that gap. Moving it up completes columns 2 to 4 of row 3.
TEST_F(MoveFinderTest, ABoardWithoutASwapGetsThreeDiamonds) {
  TestBoard* board = MakeBoard(Background({}));
  for (Cell c : {Cell(2, 3), Cell(3, 3), Cell(4, 2)}) {
    EXPECT_EQ(board->prop_at(c.first, c.second)->kind(), kDiamond);
  }
  EXPECT_TRUE(board->IsHasResult());
}

TEST_F(MoveFinderTest, ABoardOfKeysAndLockedPropsIsReshuffledIntoAChain) {
  TestBoard* board = MakeBoard(Background({{0, 0}, {1, 0}, {3, 0}}));
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      Prop* prop = board->prop_at(x, y);
      // Keys and locks alternate like a chessboard, so each swap would involve a locked prop. The
      // knives' own swap is blocked too: its gap (2, 0) is a key and its third knife (3, 0) is
      // locked.
      if ((x + y) % 2 == 0) {
        prop->ChangeToKeyState();
      } else {
        prop->Lock();
      }
    }
  }
  ASSERT_FALSE(board->IsHasResult());
  // A move that ends on such a board reshuffles it.
  board->set_combo_count(1);
  board->MoveTogetherAndRedealConnect();
  EXPECT_FALSE(board->is_settled());
  // The reshuffle alone leaves the combo count as it was; it rises with the first elimination.
  EXPECT_EQ(board->combo_count(), 1);
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      EXPECT_FALSE(board->prop_at(x, y)->is_key());
      EXPECT_FALSE(board->prop_at(x, y)->is_locked());
    }
  }
  // Here the third diamond lies in row 3 itself, so the line is ready and the chain starts without
  // a move.
  for (int x : {2, 3, 4}) EXPECT_EQ(board->prop_at(x, 3)->kind(), kDiamond);
  // 0.47 s later the first elimination removes at least the three diamonds.
  harness_->Step(FramesFor(0.47) - 2);
  EXPECT_EQ(board->combo_count(), 1);
  ASSERT_TRUE(StepUntil([&] { return board->combo_count() == 2; }, 4));
  for (int x : {2, 3, 4}) EXPECT_TRUE(board->is_marked(x, 3) || board->has_special());
  // The chain may take many rounds, so the limit is wide, but a board that never settles still
  // fails instead of running forever.
  EXPECT_TRUE(StepUntil([&] { return board->is_settled(); }, 3600));
  EXPECT_TRUE(board->IsHasResult());
}

}  // namespace
}  // namespace boardtest
