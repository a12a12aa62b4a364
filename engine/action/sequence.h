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

 private:
  // One action of the sequence and its start time.
  struct Part {
    FiniteTimeAction* action;
    float start;
  };

  Sequence() = default;
  bool InitWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last);

  std::vector<Part> parts_;        // one allocation for all parts: effects build many a frame
  int current_ = -1;               // the action started last
  bool current_finished_ = false;  // it was shown at its end
  bool current_stopped_ = false;   // it was stopped
};

}  // namespace engine
