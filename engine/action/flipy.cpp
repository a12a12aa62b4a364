/*
 * Sets a sprite's vertical flip to a stored value in one step; the reverse stores the negated
 * value.
 */
#include "engine/action/flipy.h"

#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace engine {

FlipY* FlipY::create(bool flip) {
  FlipY* action = new FlipY();
  action->flip_ = flip;
  action->Autorelease();
  return action;
}

FlipY* FlipY::Clone() const {
  return create(flip_);
}
FlipY* FlipY::Reverse() const {
  return create(!flip_);
}

void FlipY::Update(float t) {
  (void)t;
  auto* sprite = dynamic_cast<Sprite*>(target_);
  // Reached for a node of another type and for a null target alike, since dynamic_cast gives null
  // for both.
  if (sprite == nullptr) {
    Log(LogPriority::kError, "FlipY: the target is not a sprite");
    COVEN_ASSERT(false);
    return;
  }
  sprite->set_flip_y(flip_);
}

}  // namespace engine
