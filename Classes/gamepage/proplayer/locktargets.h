#pragma once

#include <deque>
#include <utility>

class PropLayer;

// The choice of the cell a handcuff locks. It remembers the last ten cells chosen on any board
// for the life of the process, so that a volley of handcuffs spreads over the board.
class LockTargets {
 public:
  using Cell = std::pair<int, int>;

  // Draws random cells of `board`: first ones whose prop is neither a key nor locked and that
  // were not chosen lately, then any cell without a key. False when no draw found one.
  static bool Choose(const PropLayer& board, Cell* cell);
  // Forgets the cells chosen lately; runs with every reset of the engine's services.
  static void Reset();

 private:
  static std::deque<Cell> recent_lock_cells_;
};
