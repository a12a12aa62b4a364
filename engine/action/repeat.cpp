/*
 * Plays an inner action several times within one interval. Update turns overall progress into
 * finished runs plus a position in the current one, and total_ counts the finished runs.
 */
#include "engine/action/repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/action/actiontiming.h"
#include "engine/base/create.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (action == nullptr) return nullptr;
  Repeat* repeat = new Repeat();
  repeat->inner_ = action;
  action->Retain();
  repeat->times_ = times;
  repeat->InitWithDuration(action->duration() * static_cast<float>(times));
  return Autoreleased(repeat);
}

Repeat::~Repeat() {
  if (inner_) inner_->Release();
}

Repeat* Repeat::Clone() const {
  return create(inner_->Clone(), times_);
}

Repeat* Repeat::Reverse() const {
  FiniteTimeAction* r = inner_->Reverse();
  return r ? create(r, times_) : nullptr;
}

void Repeat::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  total_ = 0;
  if (times_ > 0) inner_->StartWithTarget(target);
}

void Repeat::Stop() {
  // A run is still open only while total_ is below times_; closing the count first keeps a
  // repeated Stop from stopping the inner action twice.
  if (total_ < times_) {
    total_ = times_;
    inner_->Stop();
  }
  ActionInterval::Stop();
}

void Repeat::Update(float t) {
  Node* target = target_;
  if (target == nullptr || times_ == 0) return;
  double d = inner_->duration();
  double now = t >= 1 ? duration_ : static_cast<double>(t) * duration_;
  // All runs are due at the end, or at once if the inner action takes no time.
  unsigned done = times_;
  if (t < 1 && d > 0) {
    // The epsilon counts a run that rounding leaves just short of its end. With 3 runs of 2
    // seconds, t 0.5 is second 3, so one run is done.
    done = std::min<unsigned>(times_,
                              static_cast<unsigned>(std::floor((now + kActionTimeEpsilon) / d)));
  }
  // Finish the runs that ended (each at its exact end state), then place the current one.
  while (total_ < done) {
    inner_->Update(1);
    // The inner update may have cleared this action's target, so no further run may start.
    if (target_ == nullptr) return;
    ++total_;
    inner_->Stop();
    if (total_ < times_) inner_->StartWithTarget(target);
  }
  if (total_ < times_) {
    // d is above 0 here, as otherwise the loop finished every run. Second 3 of the example gives
    // 0.5.
    inner_->Update(static_cast<float>(std::clamp((now - total_ * d) / d, 0.0, 1.0)));
  }
}

}  // namespace engine
