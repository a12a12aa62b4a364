#pragma once

#include "engine/action/finitetimeaction.h"

namespace engine {

// An action spread over its duration. The first step after it starts shows the start state
// (progress 0); later steps add their dt, and the step that reaches the duration shows exactly
// the end state. A zero-duration interval action shows its end state at its first step.
class ActionInterval : public FiniteTimeAction {
 public:
  bool IsDone() const override;
  void Step(float dt) override;
  void StartWithTarget(Node* target) override;
  void JoinLate() override;
  ActionInterval* Clone() const override = 0;
  ActionInterval* Reverse() const override;

  double elapsed() const { return elapsed_; }

 protected:
  ActionInterval() = default;
  bool InitWithDuration(float duration);

  double elapsed_ = 0;
  bool first_tick_ = true;
};

}  // namespace engine
