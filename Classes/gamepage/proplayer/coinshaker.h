#ifndef COVEN_GAMEPAGE_PROPLAYER_COINSHAKER_H_
#define COVEN_GAMEPAGE_PROPLAYER_COINSHAKER_H_

#include "gamepage/proplayer/shaker.h"

// Diamonds shake sideways.
class CoinShaker : public Shaker {
 public:
  void ShakeMe(engine::Node* node) override { ShakeBy(node, engine::Point(3, 0)); }
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_COINSHAKER_H_
