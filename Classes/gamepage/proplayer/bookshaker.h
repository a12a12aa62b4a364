/*
 * Hands the shared ShakeBy a purely horizontal offset of 3.
 */
#pragma once

#include "gamepage/proplayer/shaker.h"

// Books shake sideways.
class BookShaker : public Shaker {
 public:
  void ShakeMe(engine::Node* node) override { ShakeBy(node, engine::Point(3, 0)); }
};
