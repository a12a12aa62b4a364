#ifndef COVEN_GAMEPAGE_GAMECONFIG_H_
#define COVEN_GAMEPAGE_GAMECONFIG_H_

namespace gameconfig {

// The outcome of a battle as the health bars announce it with "kGameResult" and the results
// board shows it.
enum GameResult {
  kPlayerWin = 0,  // the opponent's HP ran out
  kPlayerLose = 1  // the player's HP ran out
};

}  // namespace gameconfig

#endif  // COVEN_GAMEPAGE_GAMECONFIG_H_
