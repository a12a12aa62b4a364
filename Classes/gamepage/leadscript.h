#pragma once

#include <utility>

// The script of the guided first battle: its seven steps (tips, lit windows, move cells, the
// hand's turn and the delays between steps), the two fixed boards and their refill sequences.
namespace leadscript {

using Cell = std::pair<int, int>;

constexpr int kSteps = 7;
constexpr int kKeyStep = 4;
constexpr int kSkillStep = 6;
constexpr int kSize = 6;
constexpr int kNoProp = -65535;
constexpr int kNoHand = -65535;

// Per step: the window's lower-left cell A, the first cell right of it in A's row B, the first
// cell above it in A's column C.
extern const Cell lead_windows[kSteps][3];
// Per step: the two cells of the move (the key step's second cell is no cell).
extern const Cell lead_cells[kSteps][2];
extern const int lead_hand_rotation[kSteps];
// Seconds before step s is shown after the move of step s - 1 (step 0 follows the greeting).
extern const float lead_step_delay[kSteps];
extern const char* const tip_text[kSteps];
// [column][row from the bottom]: the starting kinds.
extern const int lead_player_board[kSize][kSize];
extern const int lead_ai_board[kSize][kSize];
// [column][k]: the kind of the k-th prop to fall into the column (k modulo 6); kNoProp: none.
extern const int lead_player_refill[kSize][kSize];
extern const int lead_ai_refill[kSize][kSize];

// A side's refill from its sequence: the k-th prop to fall into a column takes entry k modulo 6;
// an entry holding no prop draws a random kind 0 to 4, so the board is always full.
class Refill {
 public:
  explicit Refill(const int (*table)[kSize]) : table_(table) {}
  int Next(int column);
  int count(int column) const { return counts_[column]; }

 private:
  const int (*table_)[kSize];
  int counts_[kSize] = {};
};

// The fixed board copied into kinds[x][y].
void CopyBoard(const int (*board)[kSize], int (*kinds)[kSize]);

}  // namespace leadscript
