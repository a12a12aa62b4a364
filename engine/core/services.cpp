/*
 * Resets the engine's shared services in a fixed order, then runs the handlers that other code
 * registered. The autorelease pool is drained after the handlers, so that it also frees what they
 * and the earlier steps left in it. The missing-asset record is cleared last, so nothing noted
 * during the reset stays there.
 */
#include "engine/core/services.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audioengine.h"
#include "engine/base/autoreleasepool.h"
#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/resource/animationcache.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/missingassets.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texturecache.h"

namespace engine {

namespace {
// The static is built on first use, so namespace-scope objects can register handlers whatever
// order the files are initialised in.
std::vector<void (*)()>& Handlers() {
  static std::vector<void (*)()> handlers;
  return handlers;
}
}  // namespace

void Services::ResetAll() {
  Director::Reset();
  NotificationCenter::SharedInstance()->RemoveEverything();
  AnimationCache::SharedInstance()->RemoveAll();
  SpriteFrameCache::SharedInstance()->RemoveSpriteFrames();
  TextureCache::SharedInstance()->RemoveAllTextures();
  FileUtils::SharedInstance()->Reset();
  AudioEngine::SetSharedInstance(nullptr);
  Clock::UseSystemTime();
  for (auto handler : Handlers()) handler();
  AutoreleasePool::SharedInstance()->Drain();
  MissingAssets::Clear();
}

void Services::AddResetHandler(void (*handler)()) {
  auto& handlers = Handlers();
  if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) {
    handlers.push_back(handler);
  }
}

}  // namespace engine
