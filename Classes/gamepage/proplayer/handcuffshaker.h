#pragma once

#include "gamepage/proplayer/shaker.h"

// Handcuffs shake sideways, starting to the left.
class HandcuffShaker : public Shaker {
 public:
  void ShakeMe(engine::Node* node) override { ShakeBy(node, engine::Point(-3, 0)); }
};
