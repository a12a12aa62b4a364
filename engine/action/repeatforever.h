#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

// Runs an action again and again until it is stopped; time left over when one run ends goes
// into the next run.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;
  RepeatForever* Clone() const override;
  RepeatForever* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Step(float dt) override;
  bool IsDone() const override { return false; }

  ActionInterval* inner_action() const { return inner_; }

 private:
  RepeatForever() = default;
  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
