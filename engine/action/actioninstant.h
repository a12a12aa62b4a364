#pragma once

#include "engine/action/finitetimeaction.h"

namespace engine {

// An action that happens at once: its first step applies it and it is done.
class ActionInstant : public FiniteTimeAction {
 public:
  bool IsDone() const override { return done_; }
  void Step(float dt) override;
  void StartWithTarget(Node* target) override;
  ActionInstant* Clone() const override = 0;
  ActionInstant* Reverse() const override;

 protected:
  ActionInstant() = default;

 private:
  bool done_ = false;
};

}  // namespace engine
