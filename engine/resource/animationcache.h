/*
 * Declares a shared map of named animations that holds a reference to each one.
 */
#pragma once

#include <map>
#include <string>

namespace engine {

class Animation;

class AnimationCache {
 public:
  static AnimationCache* SharedInstance();

  void AddAnimation(Animation* animation, const std::string& name);
  // Null for an unknown name; the reference stays the cache's.
  Animation* AnimationByName(const std::string& name) const;
  void RemoveAnimationByName(const std::string& name);
  void RemoveAll();

 private:
  AnimationCache() = default;
  std::map<std::string, Animation*> animations_;
};

}  // namespace engine
