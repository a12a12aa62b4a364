#pragma once

namespace gameconfig {

// The outcome of a battle as the health bars announce it with "kGameResult" and the results
// board shows it.
enum GameResult {
  kPlayerWin = 0,  // the opponent's HP ran out
  kPlayerLose = 1  // the player's HP ran out
};

// A plain opponent's strength at a difficulty (0, 1, 2): x1.0, x1.2, x1.3, in tenths. Any other
// difficulty counts as the first.
constexpr int PowerRateTenths(int level_type) {
  return level_type == 1 ? 12 : (level_type == 2 ? 13 : 10);
}

// A plain opponent's table value at a difficulty, cut to a whole number: trunc(value x rate),
// computed exactly (in floats 90 x 1.3 would give 116, not 117). The greeting shows what the
// opponent deals.
constexpr int ApplyPowerRate(int value, int level_type) {
  return value * PowerRateTenths(level_type) / 10;
}

}  // namespace gameconfig
