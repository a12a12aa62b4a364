/*
 * Takes up time without touching the target: only the duration matters, so Clone and Reverse build
 * the same delay.
 */
#include "engine/action/delaytime.h"

#include "engine/base/create.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
  DelayTime* action = new DelayTime();
  action->InitWithDuration(duration);
  return Autoreleased(action);
}

DelayTime* DelayTime::Clone() const {
  return create(duration_);
}
DelayTime* DelayTime::Reverse() const {
  return create(duration_);
}
void DelayTime::Update(float t) {
  (void)t;
}

}  // namespace engine
