/*
 * Slows the end of an inner action with a root curve; the reverse wraps the reversed inner action
 * in an EaseIn.
 */
#include "engine/action/easeout.h"

#include <cmath>

#include "engine/action/easein.h"
#include "engine/base/create.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  return InitAndAutoreleaseWith(new EaseOut(),
                                [&](EaseOut* ease) { return ease->InitWithAction(action, rate); });
}

EaseOut* EaseOut::Clone() const {
  return create(inner_->Clone(), rate_);
}

ActionEase* EaseOut::Reverse() const {
  ActionInterval* r = inner_->Reverse();
  return r ? EaseIn::create(r, rate_) : nullptr;
}

float EaseOut::Ease(float t) const {
  // The rate must not be 0. With rate 2, t 0.25 gives 0.5.
  return std::pow(t, 1 / rate_);
}

}  // namespace engine
