#pragma once

#include "gamepage/proplayer/shaker.h"

// Knives shake sideways, starting to the left.
class KnifeShaker : public Shaker {
 public:
  void ShakeMe(engine::Node* node) override { ShakeBy(node, engine::Point(-3, 0)); }
};
