/*
 * Slows the start of an inner action with a power curve; the reverse wraps the reversed inner
 * action in an EaseOut.
 */
#include "engine/action/easein.h"

#include <cmath>

#include "engine/action/easeout.h"
#include "engine/base/create.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  return InitAndAutoreleaseWith(new EaseIn(),
                                [&](EaseIn* ease) { return ease->InitWithAction(action, rate); });
}

EaseIn* EaseIn::Clone() const {
  return create(inner_->Clone(), rate_);
}

ActionEase* EaseIn::Reverse() const {
  ActionInterval* r = inner_->Reverse();
  // An inner action without a reverse makes the ease irreversible too.
  return r ? EaseOut::create(r, rate_) : nullptr;
}

float EaseIn::Ease(float t) const {
  // With rate 2, t 0.5 gives 0.25.
  return std::pow(t, rate_);
}

}  // namespace engine
