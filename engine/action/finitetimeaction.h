#pragma once

#include "engine/action/action.h"

namespace engine {

// An action with a known duration (seconds; 0 for instant actions).
class FiniteTimeAction : public Action {
 public:
  float duration() const { return duration_; }
  void set_duration(float duration) { duration_ = duration; }

  FiniteTimeAction* Clone() const override = 0;
  FiniteTimeAction* Reverse() const override;

 protected:
  FiniteTimeAction() = default;

  float duration_ = 0;
};

}  // namespace engine
