// The engine itself loads the generated assets: every frame list of the manifest goes into the
// sprite-frame cache with its texture, every frame the manifest names is found, and the
// particle file reads, all without a single missing-asset record.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/headless/harness.h"
#include "engine/resource/missingassets.h"
#include "engine/resource/particleconfig.h"
#include "engine/resource/spriteframecache.h"
#include "tools/assetgen/manifest.h"

namespace {

std::string SourceRoot() {
  std::string here = __FILE__;
  return here.substr(0, here.rfind("/tests/game/assets/"));
}

TEST(GeneratedAssetsInTheEngine, EveryManifestFrameLoadsThroughTheCache) {
  engine::HeadlessHarness::Options options;
  options.asset_root = COVEN_RESOURCES_DIR;
  engine::HeadlessHarness harness(options);
  assetgen::Manifest manifest;
  ASSERT_TRUE(manifest.Load(SourceRoot() + "/assets/manifest.txt")) << manifest.error();

  std::set<std::string> lists;
  for (const assetgen::Item& item : manifest.items())
    if (item.kind == assetgen::Kind::kFrame) lists.insert(item.atlas);
  auto* cache = engine::SpriteFrameCache::SharedInstance();
  for (const std::string& list : lists) EXPECT_TRUE(cache->AddSpriteFramesWithFile(list)) << list;
  for (const assetgen::Item& item : manifest.items())
    if (item.kind == assetgen::Kind::kFrame)
      EXPECT_NE(cache->SpriteFrameByName(item.name), nullptr) << item.name;

  engine::ParticleConfig explosion;
  EXPECT_TRUE(engine::ParticleConfig::ReadFromFile("explosion.plist", &explosion));
  EXPECT_TRUE(harness.missing_assets().empty()) << engine::MissingAssets::Describe();
  for (const std::string& list : lists) cache->RemoveSpriteFramesFromFile(list);
}

}  // namespace
