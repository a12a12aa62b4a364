/*
 * Wraps a callable as an instant action; Update calls it and ignores progress. Reverse is just
 * another copy.
 */
#include "engine/action/callfunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
  CallFunc* action = new CallFunc();
  action->function_ = std::move(function);
  action->Autorelease();
  return action;
}

CallFunc* CallFunc::Clone() const {
  return create(function_);
}
CallFunc* CallFunc::Reverse() const {
  return Clone();
}

void CallFunc::Update(float t) {
  (void)t;
  // Calling an empty std::function throws, so an empty one is skipped.
  if (function_) function_();
}

}  // namespace engine
