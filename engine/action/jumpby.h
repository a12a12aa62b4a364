#pragma once

#include "engine/action/actioninterval.h"
#include "engine/base/point.h"

namespace engine {

// Moves by delta in `jumps` hops of the given height (parabolas).
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Point& delta, float height, int jumps);
  JumpBy* Clone() const override;
  JumpBy* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 protected:
  JumpBy() = default;
  bool InitWithJump(float duration, const Point& delta, float height, int jumps);
  Point start_;
  Point delta_;
  float height_ = 0;
  int jumps_ = 1;
};

}  // namespace engine
