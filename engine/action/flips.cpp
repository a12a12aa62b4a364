#include "engine/action/flips.h"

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
  if (sprite == nullptr) {
    Log(LogPriority::kError, "FlipX: the target is not a sprite");
    COVEN_ASSERT(false);
    return;
  }
  sprite->set_flip_x(flip_);
}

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
  if (sprite == nullptr) {
    Log(LogPriority::kError, "FlipY: the target is not a sprite");
    COVEN_ASSERT(false);
    return;
  }
  sprite->set_flip_y(flip_);
}

}  // namespace engine
