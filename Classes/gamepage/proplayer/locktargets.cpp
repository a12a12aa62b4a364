/*
 * Picks a random cell for a handcuff in two passes of 50 draws, the second less strict, and
 * records it in a queue shared by all boards.
 */
#include "gamepage/proplayer/locktargets.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/core/services.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/proplayer.h"

namespace {

constexpr int kDrawsPerPass = 50;
constexpr int kRecentCells = 10;

const engine::Services::ResetRegistration kReset(&LockTargets::Reset);

}  // namespace

// The queue starts full of (0, 0), so that corner counts as recently chosen until ten choices have
// pushed it out.
std::deque<LockTargets::Cell> LockTargets::recent_lock_cells_(kRecentCells, Cell(0, 0));

void LockTargets::Reset() {
  recent_lock_cells_.assign(kRecentCells, Cell(0, 0));
}

bool LockTargets::Choose(const PropLayer& board, Cell* cell) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kDrawsPerPass; ++i) {
      const int x = engine::Random::Below(PropLayer::kSize);
      const int y = engine::Random::Below(PropLayer::kSize);
      const Prop* prop = board.prop_at(x, y);
      if (prop->is_key()) continue;
      const bool recent = std::find(recent_lock_cells_.begin(), recent_lock_cells_.end(),
                                    Cell(x, y)) != recent_lock_cells_.end();
      // The second pass drops this test, so locked and recent cells become acceptable.
      if (pass == 0 && (prop->is_locked() || recent)) continue;
      // One out and one in keeps the length at ten.
      recent_lock_cells_.pop_front();
      recent_lock_cells_.push_back(Cell(x, y));
      *cell = Cell(x, y);
      return true;
    }
  }
  return false;
}
