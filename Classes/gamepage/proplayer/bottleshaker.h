#ifndef COVEN_GAMEPAGE_PROPLAYER_BOTTLESHAKER_H_
#define COVEN_GAMEPAGE_PROPLAYER_BOTTLESHAKER_H_

#include "gamepage/proplayer/shaker.h"

// Bottles shake mostly up and down.
class BottleShaker : public Shaker {
 public:
  void ShakeMe(engine::Node* node) override { ShakeBy(node, engine::Point(1, 3)); }
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_BOTTLESHAKER_H_
