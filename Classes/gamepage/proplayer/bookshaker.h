#ifndef COVEN_GAMEPAGE_PROPLAYER_BOOKSHAKER_H_
#define COVEN_GAMEPAGE_PROPLAYER_BOOKSHAKER_H_

#include "gamepage/proplayer/shaker.h"

// Books shake sideways.
class BookShaker : public Shaker {
 public:
  void ShakeMe(engine::Node* node) override { ShakeBy(node, engine::Point(3, 0)); }
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_BOOKSHAKER_H_
