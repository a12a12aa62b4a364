#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

// Runs an inner action with its progress reshaped by Ease(t). The inner action sees progress 1
// at the end, so it finishes in its exact end state.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(float t) override;
  ActionEase* Clone() const override = 0;

  ActionInterval* inner_action() const { return inner_; }
  float rate() const { return rate_; }
  virtual float Ease(float t) const = 0;

 protected:
  ActionEase() = default;
  bool InitWithAction(ActionInterval* action, float rate);

  ActionInterval* inner_ = nullptr;
  float rate_ = 1;
};

}  // namespace engine
