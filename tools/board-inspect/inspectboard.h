#pragma once

#include <string>

#include "gamepage/boardscreen.h"

// A bare board for reproducing a seed: the game's board screen (built the way a side builds it,
// with no effect handler, no witches, no opposing board and no locks), described as text.
class InspectBoard : public BoardScreen {
 public:
  static InspectBoard* create(int seed);

  // Six lines, rows 5 down to 0, of the kinds of columns 0 to 5 ("*" after a strong prop), then
  // the remembered swap: "swap x1 y1 x2 y2" or "swap none".
  std::string Describe() const;

 private:
  InspectBoard() = default;
};
