#pragma once

#include <string>

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

// One-line access to the pictures of the sprite-frame cache.
namespace SpriteUtil {

// A new sprite showing the cached frame `name`. A missing frame is recorded by the engine and
// gives an empty sprite, so callers never hold a null picture.
engine::Sprite* GetSprite(const std::string& name);
// The cached frame itself, or null when the cache has no such frame.
engine::SpriteFrame* GetFrame(const std::string& name);

}  // namespace SpriteUtil
