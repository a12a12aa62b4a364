/*
 * Supplies the defaults for actions: remembering the target, and counting as done at once unless a
 * subclass says otherwise.
 */
#include "engine/action/action.h"

#include "engine/base/log.h"

namespace engine {

Action* Action::Reverse() const {
  Log(LogPriority::kError, "Action: this action cannot be reversed");
  COVEN_ASSERT(false);
  return nullptr;
}

void Action::StartWithTarget(Node* target) {
  target_ = target;
  original_target_ = target;
}

void Action::Stop() {
  // original_target_ is kept, so it still names the node afterwards.
  target_ = nullptr;
}

bool Action::IsDone() const {
  return true;
}

void Action::Update(float t) {
  (void)t;
}

}  // namespace engine
