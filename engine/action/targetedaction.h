#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

// Runs an action on another node than the one running it, over that action's duration: one
// node's sequence can fill or move another node in its turn. The other node is kept alive while
// the action exists. Stopping the running node's actions stops this one and its inner action.
class TargetedAction : public ActionInterval {
 public:
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  ~TargetedAction() override;
  TargetedAction* Clone() const override;
  TargetedAction* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(float t) override;

  Node* forced_target() const { return forced_target_; }
  FiniteTimeAction* inner_action() const { return inner_; }

 private:
  TargetedAction() = default;

  Node* forced_target_ = nullptr;
  FiniteTimeAction* inner_ = nullptr;
  bool inner_running_ = false;
};

}  // namespace engine
