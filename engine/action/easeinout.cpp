/*
 * Eases an inner action at both ends by joining two power curves at the midpoint; the reverse
 * keeps this same ease.
 */
#include "engine/action/easeinout.h"

#include "engine/base/create.h"

#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
  return InitAndAutoreleaseWith(
      new EaseInOut(), [&](EaseInOut* ease) { return ease->InitWithAction(action, rate); });
}

EaseInOut* EaseInOut::Clone() const {
  return create(inner_->Clone(), rate_);
}

ActionEase* EaseInOut::Reverse() const {
  ActionInterval* r = inner_->Reverse();
  return r ? EaseInOut::create(r, rate_) : nullptr;
}

float EaseInOut::Ease(float t) const {
  t *= 2;
  // With rate 2, t 0.25 is doubled to 0.5 and gives 0.125; t 0.75 gives 0.875.
  if (t < 1) return 0.5f * std::pow(t, rate_);
  return 1 - 0.5f * std::pow(2 - t, rate_);
}

}  // namespace engine
