#pragma once

#include <functional>
#include <utility>

class Prop;
class PropLayer;

// One cell of the opposing board that a witch's skill holds; `prop` is the prop held there, null
// until the skill's effect lands (not owned). Two records are equal when their cells are.
struct LockInfo {
  int x = 0;
  int y = 0;
  Prop* prop = nullptr;
  bool operator==(const LockInfo& other) const { return x == other.x && y == other.y; }
};

// A cell of `board` for the next prop a skill holds: up to 50 random draws (column, then row) of
// a cell whose prop is enabled and that `held` does not name; failing that, from the top row down
// and each row from the left, the first cell `held` does not name, enabled or not; failing that,
// (0, 0).
std::pair<int, int> PickFreeCell(const PropLayer& board, const std::function<bool(int, int)>& held);
