#pragma once

// The eases: an inner action run with its progress reshaped.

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

// t to the power of rate: starts slowly.
class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  EaseIn* Clone() const override;
  ActionEase* Reverse() const override;
  float Ease(float t) const override;

 private:
  EaseIn() = default;
};

// t to the power of 1/rate: ends slowly.
class EaseOut : public ActionEase {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut* Clone() const override;
  ActionEase* Reverse() const override;
  float Ease(float t) const override;

 private:
  EaseOut() = default;
};

// Slow at both ends: the first half eases in, the second eases out.
class EaseInOut : public ActionEase {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
  EaseInOut* Clone() const override;
  ActionEase* Reverse() const override;
  float Ease(float t) const override;

 private:
  EaseInOut() = default;
};

}  // namespace engine
