#include "engine/action/delaytime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
  DelayTime* action = new DelayTime();
  action->InitWithDuration(duration);
  action->Autorelease();
  return action;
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
