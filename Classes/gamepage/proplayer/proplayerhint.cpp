// The move finder's remembered swap (the hint the sides play or show) and the reshuffle of a
// board without a possible swap.
#include "engine/action/actions.h"
#include "gamepage/proplayer/movefinder.h"
#include "gamepage/proplayer/proplayer.h"

namespace {

constexpr float kReshuffleDelay = 0.47f;

}  // namespace

bool PropLayer::IsHasResult() {
  if (IsEqual(tip_cells_[0], tip_cells_[1]) && IsEqual(tip_cells_[0], tip_cells_[2]) &&
      tip_from_.first != kNotSet && IsMovable(tip_from_) && IsMovable(tip_to_)) {
    return true;
  }
  if (MoveFinder::Find(*this, &tip_from_, &tip_to_, tip_cells_)) return true;
  tip_from_ = Cell(kNotSet, kNotSet);
  tip_to_ = Cell(kNotSet, kNotSet);
  return false;
}

void PropLayer::DoWhenNoSolve() {
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) props_[x][y]->FallIn(x, y + kSize, y, RandomKind());
  }
  // A ready line of three diamonds starts the chain.
  props_[2][3]->ChangeToKind(kDiamond);
  props_[3][3]->ChangeToKind(kDiamond);
  props_[4][3]->ChangeToKind(kDiamond);
  combo_count_ = 1;
  StartMove();
  RunAction(engine::Sequence::create({engine::DelayTime::create(kReshuffleDelay),
                                      engine::CallFunc::create([this] { DealConnect(); })}));
}
