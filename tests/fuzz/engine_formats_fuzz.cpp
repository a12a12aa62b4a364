// Frame lists and particle files from arbitrary bytes: no crash, no leak, frames only inside
// their texture.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/autoreleasepool.h"
#include "engine/base/log.h"
#include "engine/resource/missingassets.h"
#include "engine/resource/particleconfig.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    SetLogSink([](LogPriority, const std::string&) {});
    return true;
  }();
  (void)ready;
  std::string text(reinterpret_cast<const char*>(data), size);
  TextureCache* textures = TextureCache::SharedInstance();
  textures->AddTexture("prop.png", Texture::CreateWithPixels(8, 8, std::vector<uint8_t>(256, 0)));
  // The texture a frame list names is there, as large as the game's largest, so that the
  // frames of a shipped list are read and checked against its size.
  const std::string attribute = "texture=\"";
  size_t at = text.find(attribute);
  if (at != std::string::npos) {
    at += attribute.size();
    const std::string name = text.substr(at, text.find('"', at) - at);
    if (!name.empty() && name != "prop.png")
      textures->AddTexture(name, Texture::CreateEmpty(2048, 2048));
  }
  SpriteFrameCache* frames = SpriteFrameCache::SharedInstance();
  frames->AddSpriteFramesWithString("fuzz.plist", text);
  ParticleConfig config;
  ParticleConfig::ReadFromString(text, &config);
  frames->RemoveSpriteFrames();
  textures->RemoveAllTextures();
  AutoreleasePool::SharedInstance()->Drain();
  MissingAssets::Clear();  // the record would grow with every input
  return 0;
}
