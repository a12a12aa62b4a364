/*
 * Hands the action's target node to a stored callable when Update runs, whatever the progress
 * value.
 */
#include "engine/action/callfuncn.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  CallFuncN* action = new CallFuncN();
  action->function_ = std::move(function);
  action->Autorelease();
  return action;
}

CallFuncN* CallFuncN::Clone() const {
  return create(function_);
}
CallFuncN* CallFuncN::Reverse() const {
  return Clone();
}

void CallFuncN::Update(float t) {
  (void)t;
  // An empty std::function would throw, and the callable can rely on a non-null node.
  if (function_ && target_) function_(target_);
}

}  // namespace engine
