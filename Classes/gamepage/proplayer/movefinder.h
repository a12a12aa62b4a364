#pragma once

#include <utility>

class PropLayer;

// The search for a swap that lines up three equal props. The order of the scan (columns, then
// rows, then the pattern groups in their fixed order) decides which swap is found first; the
// opponent plays exactly that swap, so the order is part of the game.
class MoveFinder {
 public:
  using Cell = std::pair<int, int>;

  // Scans `board` for the first possible swap. On success writes its origin (the gap of the line
  // to be made), its target (the third prop that moves into the gap) and the three line cells,
  // the third cell last. A pair of neighbours writes cells[0] and cells[1] as soon as it is seen,
  // even when none of its patterns succeeds.
  static bool Find(const PropLayer& board, Cell* from, Cell* to, Cell cells[3]);
};
