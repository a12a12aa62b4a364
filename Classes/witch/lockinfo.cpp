/*
 * Picks by a bounded number of random tries and then a plain scan, so it ends even on a full
 * board.
 */
#include "witch/lockinfo.h"

#include "engine/base/random.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/proplayer.h"

namespace {

constexpr int kPositionTries = 50;

}  // namespace

std::pair<int, int> PickFreeCell(const PropLayer& board,
                                 const std::function<bool(int, int)>& held) {
  for (int i = 0; i < kPositionTries; ++i) {
    const int x = engine::Random::Below(PropLayer::kSize);
    const int y = engine::Random::Below(PropLayer::kSize);
    if (board.prop_at(x, y)->is_enabled() && !held(x, y)) return {x, y};
  }
  // Being enabled no longer counts here, so the caller may get a disabled prop.
  for (int y = PropLayer::kSize - 1; y >= 0; --y) {
    for (int x = 0; x < PropLayer::kSize; ++x) {
      if (!held(x, y)) return {x, y};
    }
  }
  // Every cell is held, so this one is too.
  return {0, 0};
}
