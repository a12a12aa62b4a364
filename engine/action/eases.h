#pragma once

// The eases: an inner action run with its progress reshaped.

#include "engine/action/actioninterval.h"
#include "engine/base/create.h"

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

// What the eases share: made from an inner action and a rate, cloned with a clone of the inner
// action, reversed as the ease `Opposite` of the inner action's reverse. An ease gives its curve.
template <class Self, class Opposite>
class EaseOf : public ActionEase {
 public:
  static Self* create(ActionInterval* action, float rate) {
    return InitAndAutoreleaseWith(new Self(),
                                  [&](Self* ease) { return ease->InitWithAction(action, rate); });
  }
  ActionEase* Clone() const override { return create(inner_->Clone(), rate_); }
  ActionEase* Reverse() const override {
    ActionInterval* reversed = inner_->Reverse();
    return reversed ? Opposite::create(reversed, rate_) : nullptr;
  }
};

class EaseOut;

// t to the power of rate: starts slowly.
class EaseIn : public EaseOf<EaseIn, EaseOut> {
 public:
  float Ease(float t) const override;

 private:
  friend EaseOf;
  EaseIn() = default;
};

// t to the power of 1/rate: ends slowly.
class EaseOut : public EaseOf<EaseOut, EaseIn> {
 public:
  float Ease(float t) const override;

 private:
  friend EaseOf;
  EaseOut() = default;
};

// Slow at both ends: the first half eases in, the second eases out. Its own reverse.
class EaseInOut : public EaseOf<EaseInOut, EaseInOut> {
 public:
  float Ease(float t) const override;

 private:
  friend EaseOf;
  EaseInOut() = default;
};

}  // namespace engine
