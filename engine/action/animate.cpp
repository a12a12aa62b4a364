/*
 * Maps progress to a frame index and changes the sprite only when that index changes.
 * StartWithTarget notes the sprite's look if the animation asks for it, and Stop puts it back. The
 * noted frame or texture is retained in between, since the sprite may drop its own hold once other
 * frames are shown.
 */
#include "engine/action/animate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/resource/animation.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/texture.h"
#include "engine/scene/sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  if (animation == nullptr) return nullptr;
  Animate* action = new Animate();
  // The duration covers all loops, so progress 1 is the end of the last one.
  action->InitWithDuration(animation->duration() * static_cast<float>(animation->loops()));
  action->animation_ = animation;
  animation->Retain();
  return Autoreleased(action);
}

Animate::~Animate() {
  ForgetOriginal();
  if (animation_) animation_->Release();
}

void Animate::ForgetOriginal() {
  if (original_frame_) original_frame_->Release();
  original_frame_ = nullptr;
  if (original_texture_) original_texture_->Release();
  original_texture_ = nullptr;
  restore_frameless_ = false;
}

Animate* Animate::Clone() const {
  return create(animation_);
}

Animate* Animate::Reverse() const {
  std::vector<SpriteFrame*> frames(animation_->frames().rbegin(), animation_->frames().rend());
  Animation* reversed =
      Animation::create(frames, animation_->delay_per_unit(), animation_->loops());
  reversed->set_restore_original_frame(animation_->restore_original_frame());
  return create(reversed);
}

void Animate::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  // No index matches -1, so the first update after a start sets a frame.
  shown_index_ = -1;
  ForgetOriginal();
  auto* sprite = dynamic_cast<Sprite*>(target);
  if (sprite == nullptr) {
    Log(LogPriority::kError, "Animate: the target is not a sprite");
    COVEN_ASSERT(false);
    return;
  }
  // Nothing is noted in this case, and Stop then leaves the last shown frame in place.
  if (!animation_->restore_original_frame()) return;
  if (sprite->display_frame()) {
    original_frame_ = sprite->display_frame();
    original_frame_->Retain();
  } else {
    restore_frameless_ = true;
    original_texture_ = sprite->texture();
    if (original_texture_) original_texture_->Retain();
    original_rect_ = sprite->texture_rect();
  }
}

void Animate::Stop() {
  // Has to come before ActionInterval::Stop, which clears target_.
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
    if (original_frame_) {
      sprite->set_display_frame(original_frame_);
    } else if (restore_frameless_) {
      sprite->set_texture(original_texture_, original_rect_);
    }
  }
  ForgetOriginal();
  ActionInterval::Stop();
}

void Animate::Update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  const std::vector<SpriteFrame*>& frames = animation_->frames();
  if (sprite == nullptr || frames.empty()) return;
  int count = static_cast<int>(frames.size());
  // The end is fixed to the last frame, because the modulo below would wrap round to frame 0
  // there.
  int index = count - 1;
  if (t < 1) {
    // Frame k starts at k * delay; the small bias keeps a frame that starts exactly on a frame
    // boundary from showing one frame late.
    float delay = animation_->delay_per_unit();
    double elapsed = static_cast<double>(t) * duration_;
    // With 4 frames of 0.1 s and 2 loops, t = 0.625 is 0.5 s, step 5, frame 1. A delay of zero
    // stays on frame 0 until the end.
    long step = delay > 0 ? static_cast<long>(std::floor(elapsed / delay + 1e-4)) : 0;
    index = static_cast<int>(step % count);
  }
  if (index != shown_index_) {
    shown_index_ = index;
    sprite->set_display_frame(frames[static_cast<size_t>(index)]);
  }
}

}  // namespace engine
