/*
 * Supplies the guided battle with fixed data. One group of tables is indexed by step, the other by
 * column, and the tables depend on each other: a step's move makes its match only on the board
 * given here, and later steps need the listed refill to have fallen. Refill and CopyBoard turn the
 * column tables into props.
 */
#include "gamepage/leadscript.h"

#include "engine/base/random.h"

namespace leadscript {

constexpr int N = kNoProp;

// Step 0 lights columns 0 to 2 and rows 4 to 5. The last step's three equal cells span nothing.
const Cell lead_windows[kSteps][3] = {
    {{0, 4}, {3, 4}, {0, 6}}, {{1, 2}, {3, 2}, {1, 5}}, {{1, 0}, {3, 0}, {1, 3}},
    {{4, 1}, {6, 1}, {4, 4}}, {{4, 0}, {5, 0}, {4, 1}}, {{5, 1}, {6, 1}, {5, 5}},
    {{0, 0}, {0, 0}, {0, 0}}};

// Step 0 swaps the 3 at (2,4) with the 1 at (2,5), so row 5 reads 3, 3, 3 in columns 0 to 2.
// Changing the player's board can break such a move.
const Cell lead_cells[kSteps][2] = {
    {{2, 4}, {2, 5}}, {{1, 2}, {2, 2}}, {{1, 0}, {2, 0}}, {{4, 1}, {5, 1}},
    {{4, 0}, {N, N}}, {{5, 3}, {5, 4}}, {{0, 0}, {0, 0}}};

const int lead_hand_rotation[kSteps] = {0, 90, -90, -90, kNoHand, 180, kNoHand};

const float lead_step_delay[kSteps] = {0, 3.0f, 1.0f, 1.0f, 1.5f, 1.0f, 1.5f};

const char* const tip_text[kSteps] = {
    "Collect the sword to attack your enemy",
    "Collect health bottle to add HP",
    "Pick up the locks to freeze your enemy\u2019s elements.\nFrozen elements cannot move.",
    "Eliminate diamonds, get diamonds,\nand use them to update skills!",
    "Match 6 or more to generate a key. It can hurt your\nenemies and unlock your frozen elements.",
    "Collect the books to grow your Magic Points.\nAttack your enemies with magic skill.",
    "Attack your enemies with magic skill"};

const int lead_player_board[kSize][kSize] = {{0, 3, 0, 2, 4, 3}, {2, 4, 1, 0, 2, 3},
                                             {4, 0, 4, 1, 3, 1}, {2, 1, 3, 4, 2, 0},
                                             {1, 1, 2, 2, 1, 1}, {4, 2, 0, 0, 2, 0}};

const int lead_ai_board[kSize][kSize] = {{2, 1, 0, 2, 1, 0}, {3, 4, 1, 3, 4, 1},
                                         {4, 3, 2, 0, 3, 2}, {1, 0, 4, 2, 3, 4},
                                         {2, 1, 3, 4, 1, 0}, {3, 0, 2, 4, 2, 1}};

const int lead_player_refill[kSize][kSize] = {{1, N, N, N, N, N}, {2, 4, 2, 3, N, N},
                                              {3, 1, 3, 4, N, N}, {3, N, N, N, N, N},
                                              {1, 4, 3, 4, 1, 2}, {2, 1, 2, 3, N, N}};

// No entry is kNoProp, so this side's refill is fixed for every valid column.
const int lead_ai_refill[kSize][kSize] = {{2, 0, 2, 1, 0, 4}, {3, 3, 1, 3, 2, 1},
                                          {2, 4, 2, 4, 3, 2}, {1, 0, 3, 0, 4, 3},
                                          {0, 4, 1, 0, 4, 0}, {1, 0, 2, 1, 0, 1}};

int Refill::Next(int column) {
  if (column < 0 || column >= kSize) return engine::Random::Below(5);
  const int kind = table_[column][counts_[column] % kSize];
  // Counted for an empty entry too; otherwise the column would stay on that entry and draw at
  // random from then on.
  ++counts_[column];
  return kind == kNoProp ? engine::Random::Below(5) : kind;
}

// Only the inner size is checked by the compiler, so both arrays must have kSize columns.
void CopyBoard(const int (*board)[kSize], int (*kinds)[kSize]) {
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) kinds[x][y] = board[x][y];
  }
}

}  // namespace leadscript
