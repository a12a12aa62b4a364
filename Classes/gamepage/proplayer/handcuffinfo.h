#pragma once

// The order to lock props on a board: the target cell, and whether the handcuff that caused it
// was strong (then a second prop is locked too). Records come from a fixed ring, not the heap.
struct HandCuffInfo {
  bool is_strong = false;
  int x = 0;
  int y = 0;
};
