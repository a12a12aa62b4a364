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
  Spawn() = default;
  bool InitWithActions(const std::vector<FiniteTimeAction*>& actions);

  std::vector<FiniteTimeAction*> actions_;
  std::vector<bool> finished_;
};

}  // namespace engine
