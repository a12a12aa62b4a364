#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/actioninterval.h"

namespace engine {

// Runs actions one after the other. Every action whose start time is reached in a frame runs in
// that frame: an instant action runs in the frame the one before it ends, and the action before
// it is left in its exact end state first.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  ~Sequence() override;
  Sequence* Clone() const override;
  Sequence* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(float t) override;

  const std::vector<FiniteTimeAction*>& actions() const { return actions_; }

 private:
  Sequence() = default;
  bool InitWithActions(const std::vector<FiniteTimeAction*>& actions);

  std::vector<FiniteTimeAction*> actions_;
  std::vector<float> starts_;      // start time of each action
  int current_ = -1;               // the action started last
  bool current_finished_ = false;  // it was shown at its end
  bool current_stopped_ = false;   // it was stopped
};

}  // namespace engine
