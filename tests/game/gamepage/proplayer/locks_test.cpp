// Prop states and the locks that one board's handcuffs put on the other.
#include <set>

#include "boardfixture.h"
#include "engine/resource/missingassets.h"

namespace boardtest {
namespace {

using LocksTest = BoardTest;

// Counts locked props on a board, for tests of how locks begin, end and choose their cells. A lock
// ends by its own timer or as soon as the prop changes state or falls in anew. For handcuffs,
// GetLockInfo first picks a cell and LockPropWithInfo then locks it, with one more prop when the
// handcuff is strong.
int LockedCount(const PropLayer* board) {
  int count = 0;
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) count += board->prop_at(x, y)->is_locked() ? 1 : 0;
  }
  return count;
}

TEST_F(LocksTest, ALockEndsByItselfAfterThreeAndAHalfSeconds) {
  struct Case {
    bool strong;
    bool key;
    const char* frozen;
    const char* thawed;
  };
  TestBoard* board = MakeBoard();
  const Case cases[] = {{false, false, "prop/3g.png", "prop/3.png"},
                        {true, false, "prop/3g.png", "prop/strong-3.png"},
                        // Keys have no frozen picture of their own.
                        {false, true, "prop/6.png", "prop/6.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thawed);
    Prop* prop = board->prop_at(1, 1);
    // The same prop serves all cases, so it falls in again as a plain knife, which drops the
    // strong or key state of the case before.
    prop->FallIn(1, 1, 1, kKnife);
    prop->set_is_strong(c.strong);
    if (c.key) prop->ChangeToKeyState();
    // Forgets earlier missing pictures, so the check below sees only what this lock asked for.
    engine::MissingAssets::Clear();
    prop->Lock();
    EXPECT_TRUE(Shows(prop, c.frozen));
    EXPECT_FALSE(
        engine::MissingAssets::Contains(engine::MissingAssets::Kind::kFrame, "prop/6g.png"));
    EXPECT_TRUE(prop->lock_sprite()->visible());
    // Stops two frames short of 3.5 s and then steps three, which pins the end of the lock to
    // within a few frames.
    harness_->Step(FramesFor(3.5) - 2);
    EXPECT_TRUE(prop->is_locked());
    harness_->Step(3);
    EXPECT_FALSE(prop->is_locked());
    EXPECT_TRUE(Shows(prop, c.thawed));
    // The lock picture gets a further quarter of a second to go after the prop itself is free.
    harness_->Step(FramesFor(0.25));
    EXPECT_FALSE(prop->lock_sprite()->visible());
  }
}

TEST_F(LocksTest, ASecondLockIsEndedByTheFirstTimer) {
  TestBoard* board = MakeBoard();
  Prop* prop = board->prop_at(2, 2);
  prop->Lock();
  harness_->Step(FramesFor(1.0));
  prop->Lock();
  // This is 3.5 s after the first lock but only 2.5 s after the second; a restarted timer would
  // hold until 4.5 s.
  harness_->Step(FramesFor(2.5) + 2);
  EXPECT_FALSE(prop->is_locked());
}

TEST_F(LocksTest, StateChangesEndALock) {
  TestBoard* board = MakeBoard();
  Prop* prop = board->prop_at(0, 0);
  prop->ChangeToKind(kBook);
  prop->Lock();
  prop->ChangeToKeyState();
  EXPECT_FALSE(prop->is_locked());
  EXPECT_TRUE(prop->is_key());
  EXPECT_TRUE(Shows(prop, "prop/6.png"));
  EXPECT_TRUE(prop->key_glow()->visible());
  // A key cannot be strong, so the call leaves it as it is.
  prop->set_is_strong(true);
  EXPECT_FALSE(prop->is_strong());

  Prop* other = board->prop_at(5, 5);
  other->ChangeToKind(kBottle);
  other->Lock();
  other->ChangeToStrongState();
  EXPECT_FALSE(other->is_locked());
  EXPECT_TRUE(Shows(other, "prop/strong-1.png"));

  other->Lock();
  // Falls from row 6, just above the board, to row 5. Reusing the prop this way clears both its
  // lock and its strong state.
  other->FallIn(5, 6, 5, kDiamond);
  EXPECT_FALSE(other->is_locked());
  EXPECT_FALSE(other->is_strong());
  EXPECT_TRUE(Shows(other, "prop/2.png"));
  harness_->Step(FramesFor(0.3));
  EXPECT_EQ(other->sprite()->position(), Prop::GetActualPosition(5, 5));
}

TEST_F(LocksTest, TenLockTargetsInARowAreDistinct) {
  TestBoard* board = MakeBoard();
  std::set<Cell> cells;
  for (int i = 0; i < 10; ++i) {
    HandCuffInfo info;
    // Nothing is locked between the draws, so the cells differ because the board remembers its
    // picks, not because locked props are passed over.
    board->GetLockInfo(&info);
    cells.insert(Cell(info.x, info.y));
  }
  EXPECT_EQ(cells.size(), 10u);
}

TEST_F(LocksTest, AStrongHandcuffLocksTwoProps) {
  TestBoard* board = MakeBoard();
  HandCuffInfo info;
  board->GetLockInfo(&info);
  const Cell first(info.x, info.y);
  info.is_strong = true;
  board->LockPropWithInfo(&info);
  EXPECT_TRUE(board->prop_at(first.first, first.second)->is_locked());
  EXPECT_EQ(LockedCount(board), 2);

  info.is_strong = false;
  board->GetLockInfo(&info);
  board->LockPropWithInfo(&info);
  // Two were locked before, so a count of 3 shows that the new pick was not one of them.
  EXPECT_EQ(LockedCount(board), 3);
}

TEST_F(LocksTest, ABoardOfKeysFallsBackToTheCornerCell) {
  TestBoard* board = MakeBoard();
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) board->prop_at(x, y)->ChangeToKeyState();
  }
  for (int y = 0; y < 6; ++y) board->prop_at(4, y)->FallIn(4, y, y, kKnife);
  // (9, 9) lies off the board, so a call that wrote nothing would show.
  HandCuffInfo info{false, 9, 9};
  board->GetLockInfo(&info);
  // The plain props among the keys are found within the draws.
  EXPECT_EQ(info.x, 4);
  for (int y = 0; y < 6; ++y) board->prop_at(4, y)->ChangeToKeyState();
  info = HandCuffInfo{false, 9, 9};
  board->GetLockInfo(&info);
  // With no plain prop left the answer is (0, 0), although that cell holds a key too.
  EXPECT_EQ(Cell(info.x, info.y), Cell(0, 0));
}

}  // namespace
}  // namespace boardtest
