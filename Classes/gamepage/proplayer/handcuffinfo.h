#ifndef COVEN_GAMEPAGE_PROPLAYER_HANDCUFFINFO_H_
#define COVEN_GAMEPAGE_PROPLAYER_HANDCUFFINFO_H_

// The order to lock props on a board: the target cell, and whether the handcuff that caused it
// was strong (then a second prop is locked too). Records come from a fixed ring, not the heap.
struct HandCuffInfo {
  bool is_strong = false;
  int x = 0;
  int y = 0;
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_HANDCUFFINFO_H_
