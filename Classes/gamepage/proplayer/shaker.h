#pragma once

#include "engine/base/point.h"

namespace engine {
class Node;
}

// Shakes a prop's picture for ever, back and forth by a step of its own kind.
class Shaker {
 public:
  // The tag of the shaking action, by which a side stops it.
  static constexpr int kShakeActionTag = 8738;
  static constexpr float kStepSeconds = 0.1f;

  virtual ~Shaker() = default;
  virtual void ShakeMe(engine::Node* node) = 0;

 protected:
  // Runs on `node`, for ever, a move by `step` followed by its reverse.
  static void ShakeBy(engine::Node* node, const engine::Point& step);
};
