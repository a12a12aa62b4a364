#ifndef COVEN_GAMEPAGE_PROPLAYER_KEYSHAKER_H_
#define COVEN_GAMEPAGE_PROPLAYER_KEYSHAKER_H_

#include "gamepage/proplayer/shaker.h"

// Keys shake sideways, wider than the rest.
class KeyShaker : public Shaker {
 public:
  void ShakeMe(engine::Node* node) override { ShakeBy(node, engine::Point(4, 0)); }
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_KEYSHAKER_H_
