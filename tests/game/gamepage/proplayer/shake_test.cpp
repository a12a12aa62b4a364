// The shaking of props and of the losing board.
#include "boardfixture.h"
#include "gamepage/proplayer/shaker.h"

namespace boardtest {
namespace {

using ShakeTest = BoardTest;

TEST_F(ShakeTest, EachKindShakesByItsOwnStepUntilStopped) {
  struct Case {
    int kind;
    engine::Point step;
  };
  TestBoard* board = MakeBoard();
  const Case cases[] = {{kBook, {3, 0}},   {kBottle, {1, 3}},    {kDiamond, {3, 0}},
                        {kKnife, {-3, 0}}, {kHandcuff, {-3, 0}}, {kKey, {4, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Prop* prop = board->prop_at(0, 0);
    // The same prop serves all cases, so it is dealt anew as a plain book before it takes on the
    // next kind or the key state.
    prop->FallIn(0, 0, 0, kBook);
    if (c.kind == kKey) {
      prop->ChangeToKeyState();
    } else {
      prop->ChangeToKind(c.kind);
    }
    // The resting position is read only after this wait, so that the change of kind does not
    // disturb it.
    harness_->Step(FramesFor(0.3));
    const engine::Point rest = prop->sprite()->position();
    prop->Shake();
    // The step is reached 0.1 s in, and the picture is back 0.1 s later.
    ASSERT_TRUE(StepUntil([&] { return prop->sprite()->position() == rest + c.step; }, 10));
    ASSERT_TRUE(StepUntil([&] { return prop->sprite()->position() == rest; }, 10));
    // One full swing is over and the action is still there, so the shaking repeats until it is
    // stopped by its tag.
    EXPECT_NE(prop->sprite()->GetActionByTag(Shaker::kShakeActionTag), nullptr);
    // Stopping may leave the picture off its place, so it is put back by hand for the next case.
    prop->sprite()->StopActionByTag(Shaker::kShakeActionTag);
    prop->sprite()->set_position(rest);
  }
}

TEST_F(ShakeTest, TheLosingBoardShakesAndHidesAfterASecondAndAFifth) {
  TestBoard* board = MakeBoard();
  board->ShakeThem();
  harness_->Step(FramesFor(1.1));
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      const Prop* prop = board->prop_at(x, y);
      EXPECT_NE(prop->sprite()->GetActionByTag(Shaker::kShakeActionTag), nullptr);
      EXPECT_TRUE(prop->sprite()->visible());
    }
  }
  // This brings the total to 1.25 s, just past the 1.2 s at which the props hide.
  harness_->Step(FramesFor(0.15));
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) EXPECT_FALSE(board->prop_at(x, y)->sprite()->visible());
  }
}

}  // namespace
}  // namespace boardtest
