/*
 * Forwards a frame name to the engine, either to build a new sprite or to look up the cached
 * frame.
 */
#include "util/spriteutil.h"

#include "engine/resource/spriteframecache.h"
#include "engine/scene/sprite.h"

namespace SpriteUtil {

engine::Sprite* GetSprite(const std::string& name) {
  return engine::Sprite::CreateWithSpriteFrameName(name);
}

engine::SpriteFrame* GetFrame(const std::string& name) {
  return engine::SpriteFrameCache::SharedInstance()->SpriteFrameByName(name);
}

}  // namespace SpriteUtil
