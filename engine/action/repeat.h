#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;
  Repeat* Clone() const override;
  Repeat* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(float t) override;

  FiniteTimeAction* inner_action() const { return inner_; }

 private:
  Repeat() = default;

  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 1;
  unsigned total_ = 0;  // runs completed
};

}  // namespace engine
