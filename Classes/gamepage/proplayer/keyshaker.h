#pragma once

#include "gamepage/proplayer/shaker.h"

// Keys shake sideways, wider than the rest.
class KeyShaker : public Shaker {
 public:
  void ShakeMe(engine::Node* node) override { ShakeBy(node, engine::Point(4, 0)); }
};
