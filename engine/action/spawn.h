#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/actioninterval.h"

namespace engine {

// Runs actions at the same time; it lasts as long as the longest. Each action ends at its own
// duration and keeps its end state.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  ~Spawn() override;
  Spawn* Clone() const override;
  Spawn* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(float t) override;

 private:
  // One action of the spawn and whether it has ended (or was stopped) this run.
  struct Part {
    FiniteTimeAction* action;
    bool finished;
  };

  Spawn() = default;
  bool InitWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last);

  std::vector<Part> parts_;  // one allocation for all parts: effects build many a frame
};

}  // namespace engine
