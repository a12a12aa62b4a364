#pragma once

#include "gamepage/proplayer/shaker.h"

// Bottles shake mostly up and down.
class BottleShaker : public Shaker {
 public:
  void ShakeMe(engine::Node* node) override { ShakeBy(node, engine::Point(1, 3)); }
};
