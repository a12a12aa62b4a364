/*
 * Sets a sprite's horizontal flip to a stored value in one step; the reverse sets the opposite
 * value, not the earlier one.
 */
#include "engine/action/flipx.h"

#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace engine {

FlipX* FlipX::create(bool flip) {
  FlipX* action = new FlipX();
  action->flip_ = flip;
  action->Autorelease();
  return action;
}

FlipX* FlipX::Clone() const {
  return create(flip_);
}
FlipX* FlipX::Reverse() const {
  return create(!flip_);
}

void FlipX::Update(float t) {
  (void)t;
  auto* sprite = dynamic_cast<Sprite*>(target_);
  // The cast also gives null for a null target, so that case ends here too.
  if (sprite == nullptr) {
    Log(LogPriority::kError, "FlipX: the target is not a sprite");
    COVEN_ASSERT(false);
    return;
  }
  sprite->set_flip_x(flip_);
}

}  // namespace engine
