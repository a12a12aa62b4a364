#include "util/animateutil.h"

#include "engine/resource/animation.h"
#include "engine/resource/spriteframecache.h"

namespace AnimateUtil {
namespace {

std::string FrameName(const std::string& prefix, int count, int start, int i) {
  return prefix + std::to_string((start + i) % count) + ".png";
}

engine::Animation* NewAnimation(float delay) {
  engine::Animation* animation = engine::Animation::create();
  animation->set_delay_per_unit(delay);
  animation->set_restore_original_frame(true);
  return animation;
}

}  // namespace

engine::Animation* GetAnimation(const std::string& prefix, int count, float delay, int start) {
  engine::Animation* animation = NewAnimation(delay);
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::SharedInstance();
  for (int i = 0; i < count; ++i) {
    // A missing frame is recorded by the cache and left out of the sequence.
    if (engine::SpriteFrame* frame = cache->SpriteFrameByName(FrameName(prefix, count, start, i))) {
      animation->AddSpriteFrame(frame);
    }
  }
  return animation;
}

engine::Animation* GetAnimationTemp(const std::string& prefix, int count, float delay, int start) {
  engine::Animation* animation = NewAnimation(delay);
  for (int i = 0; i < count; ++i) {
    animation->AddSpriteFrameWithFileName(FrameName(prefix, count, start, i));
  }
  return animation;
}

}  // namespace AnimateUtil
