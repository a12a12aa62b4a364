/*
 * Moves opacity in a straight line from the value read at start to to_.
 */
#include "engine/action/fades.h"

#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  FadeTo* action = new FadeTo();
  action->InitWithOpacity(duration, opacity);
  return Autoreleased(action);
}

bool FadeTo::InitWithOpacity(float duration, uint8_t opacity) {
  InitWithDuration(duration);
  to_ = opacity;
  return true;
}

FadeTo* FadeTo::Clone() const {
  return create(duration_, to_);
}

void FadeTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  from_ = target->opacity();
}

void FadeTo::Update(float t) {
  if (!target_) return;
  // From 200 to 100, t 0.25 gives 175.
  float value = from_ + (static_cast<float>(to_) - from_) * t;
  // The cast relies on t staying within 0..1, which keeps the rounded value within 0..255.
  target_->set_opacity(static_cast<uint8_t>(std::lround(value)));
}

}  // namespace engine
