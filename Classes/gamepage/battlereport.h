#pragma once

// The last battle of the process as a run report shows it (the desktop program's --report).
struct BattleReport {
  bool ran = false;
  int level = 0;  // as the player counts, 1 to 50
  int difficulty = 0;
  int witch = 0;
  int result = -65535;  // -65535 running, 0 won, 1 lost
  int player_hp = 0;
  int opponent_hp = 0;
  double battle_seconds = 0;

  static BattleReport& Last();
};
