/*
 * Builds the actions and hidden sprites from which the witches' skill animations are put together.
 */
#include "witch/skillactions.h"

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "util/animateutil.h"
#include "util/spriteutil.h"

namespace skillactions {

engine::Animate* AnimationOf(const char* prefix, int frames, float seconds) {
  return engine::Animate::create(AnimateUtil::GetAnimation(prefix, frames, seconds, 0));
}

// Leaves the sprite transparent and at `scale`, so whoever reuses it must restore both.
engine::FiniteTimeAction* FadeOutScaling(float seconds, float scale) {
  return engine::Spawn::create(
      {engine::ScaleTo::create(seconds, scale), engine::FadeOut::create(seconds)});
}

engine::Sprite* HiddenSprite(const char* frame, const engine::Point& at, engine::Node* parent,
                             int z_order) {
  engine::Sprite* sprite = SpriteUtil::GetSprite(frame);
  sprite->set_position(at);
  sprite->set_visible(false);
  parent->AddChild(sprite, z_order);
  return sprite;
}

void MakeSideFlames(engine::Sprite* (&flames)[16], const char* frame, float left_x, float right_x,
                    engine::Node* parent) {
  for (int k = 0; k < 16; ++k) {
    const bool left = k % 2 == 0;
    // `k / 2` drops the remainder, so neighbours share a height: flames 4 and 5 both stand at 395
    // - 51 * 2 = 293, the last pair at 38.
    flames[k] = HiddenSprite(frame, {left ? left_x : right_x, 395.0f - 51 * (k / 2)}, parent, 1);
    flames[k]->set_rotation(left ? 180 : 0);
  }
}

}  // namespace skillactions
