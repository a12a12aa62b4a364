/*
 * Keeps animations alive by name: storing one retains it, and replacing or removing its entry
 * releases it. Lookups hand out the stored pointer without retaining it, so a caller that needs it
 * past the removal must retain it.
 */
#include "engine/resource/animationcache.h"

#include "engine/resource/animation.h"

namespace engine {

AnimationCache* AnimationCache::SharedInstance() {
  // Never destroyed: objects it holds stay valid while the process exits.
  static AnimationCache* cache = new AnimationCache();
  return cache;
}

void AnimationCache::AddAnimation(Animation* animation, const std::string& name) {
  if (animation == nullptr) return;
  // Retained before the old entry is released, so storing the same animation again cannot drop its
  // last reference.
  animation->Retain();
  auto it = animations_.find(name);
  if (it != animations_.end()) {
    it->second->Release();
    it->second = animation;
  } else {
    animations_[name] = animation;
  }
}

Animation* AnimationCache::AnimationByName(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::RemoveAnimationByName(const std::string& name) {
  auto it = animations_.find(name);
  if (it == animations_.end()) return;
  it->second->Release();
  animations_.erase(it);
}

void AnimationCache::RemoveAll() {
  for (auto& entry : animations_) entry.second->Release();
  animations_.clear();
}

}  // namespace engine
