/*
 * A JumpBy whose delta is worked out at each start.
 */
#pragma once

#include "engine/action/jumpby.h"

namespace engine {

// Jumps to a position.
class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Point& position, float height, int jumps);
  JumpTo* Clone() const override;
  JumpBy* Reverse() const override;
  void StartWithTarget(Node* target) override;

 private:
  JumpTo() = default;
  // Kept apart from delta_ so that clones aim at the same place.
  Point end_;
};

}  // namespace engine
