/*
 * Applies a flip only after checking that the target is a Sprite; each subclass sets its own axis.
 */
#include "engine/action/flips.h"

#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace engine {

template <class Self>
void FlipOf<Self>::Update(float t) {
  (void)t;
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (sprite == nullptr) {
    Log(LogPriority::kError, "a flip's target is not a sprite");
    COVEN_ASSERT(false);
    return;
  }
  Apply(sprite);
}

// The template's Update is defined here, not in the header, so both instantiations are needed for
// other files to link.
template class FlipOf<FlipX>;
template class FlipOf<FlipY>;

void FlipX::Apply(Sprite* sprite) const {
  sprite->set_flip_x(flip_);
}

void FlipY::Apply(Sprite* sprite) const {
  sprite->set_flip_y(flip_);
}

}  // namespace engine
