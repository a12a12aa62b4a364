// The engine itself loads the generated assets: every frame list of the manifest goes into the
// sprite-frame cache with its texture, every frame the manifest names is found, and the
// particle file reads, all without a single missing-asset record.
#include <gtest/gtest.h>

#include <set>

#include "engine/layout/layoutowner.h"
#include "engine/layout/layoutreader.h"
#include "engine/layout/nodeloaderlibrary.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/missingassets.h"
#include "engine/resource/particleconfig.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/scrollview.h"
#include "tools/assetgen/manifest.h"

namespace {

// Cuts the compiled-in path of this source at its last "/tests/game/assets/", so
// "/work/tests/game/assets/engineload_test.cpp" gives "/work". Without that part in the path,
// rfind returns npos and the whole path comes back.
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

  // Many frames can share one atlas; the set makes each list load once.
  std::set<std::string> lists;
  for (const assetgen::Item& item : manifest.items())
    if (item.kind == assetgen::Kind::kFrame) lists.insert(item.atlas);
  auto* cache = engine::SpriteFrameCache::SharedInstance();
  // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every list
  // that does not load.
  for (const std::string& list : lists) EXPECT_TRUE(cache->AddSpriteFramesWithFile(list)) << list;
  for (const assetgen::Item& item : manifest.items()) {
    if (item.kind == assetgen::Kind::kFrame) {
      EXPECT_NE(cache->SpriteFrameByName(item.name), nullptr) << item.name;
    }
  }

  engine::ParticleConfig explosion;
  EXPECT_TRUE(engine::ParticleConfig::ReadFromFile("explosion.plist", &explosion));
  EXPECT_TRUE(harness.missing_assets().empty()) << engine::MissingAssets::Describe();
  // The cache is shared, so the lists are taken out again and their frames are not left for the
  // next test to find.
  for (const std::string& list : lists) cache->RemoveSpriteFramesFromFile(list);
}

// Stand-ins for the map's two layer classes that note what the layout binds to them.
struct Bindings {
  std::set<std::string> members, menu_selectors, control_selectors;
  int loaded = 0;
};
// Global because the reader creates the layers itself through create(), and the test has no
// pointer to them to ask afterwards.
Bindings g_bindings;

class MapLayerStandIn : public engine::Layer, public engine::LayoutOwner {
 public:
  static MapLayerStandIn* create() {
    auto* layer = new MapLayerStandIn();
    layer->init();
    layer->Autorelease();
    return layer;
  }
  // A name is recorded only when the node also has the expected type. "Menu" offered with a
  // ScrollView returns false and stays out of the set, so the later comparison checks types as
  // well as names.
  bool AssignLayoutMember(const std::string& name, engine::Node* node) override {
    const bool right = (name == "LevelScrollView" && dynamic_cast<engine::ScrollView*>(node)) ||
                       (name == "Menu" && dynamic_cast<engine::Menu*>(node));
    if (right) g_bindings.members.insert(name);
    return right;
  }
  // Any name is accepted and noted, and the callback does nothing. A misspelt selector therefore
  // shows up in the test's comparison of names, not here.
  engine::MenuItem::Callback ResolveMenuSelector(const std::string& name) override {
    g_bindings.menu_selectors.insert(name);
    return [](engine::Ref*) {};
  }
  engine::ControlButton::Callback ResolveControlSelector(const std::string& name) override {
    g_bindings.control_selectors.insert(name);
    return [](engine::Ref*, engine::ControlEvent) {};
  }
  void OnLayoutLoaded() override { ++g_bindings.loaded; }
};

TEST(GeneratedAssetsInTheEngine, TheMapLayoutReadsWithEveryPictureFound) {
  engine::HeadlessHarness::Options options;
  options.asset_root = COVEN_RESOURCES_DIR;
  engine::HeadlessHarness harness(options);
  auto* cache = engine::SpriteFrameCache::SharedInstance();
  // The frames go into the cache before the layout is read, so that the pictures it names can be
  // found there.
  for (const char* list : {"ls/map1.plist", "ls/map2.plist"})
    ASSERT_TRUE(cache->AddSpriteFramesWithFile(list));
  auto library = engine::NodeLoaderLibrary::CreateWithDefaults();
  ASSERT_TRUE(library->RegisterCustomClass<MapLayerStandIn>("CLevelMainLayer"));
  ASSERT_TRUE(library->RegisterCustomClass<MapLayerStandIn>("CLevelChildLayer"));
  // Starts from an empty record. If the test is repeated in one process, the loaded count would
  // otherwise reach 4 on the second run.
  g_bindings = Bindings();
  engine::LayoutOwner root_owner;
  engine::Node* root =
      engine::LayoutReader(library.get()).ReadNodeGraphFromFile("map.ccbi", &root_owner);
  ASSERT_NE(root, nullptr);

  // The sets are compared whole, so an unexpected extra selector fails just as a missing one does.
  EXPECT_EQ(g_bindings.members, (std::set<std::string>{"LevelScrollView", "Menu"}));
  EXPECT_EQ(g_bindings.control_selectors, (std::set<std::string>{"OnLevelClick"}));
  EXPECT_EQ(g_bindings.menu_selectors, (std::set<std::string>{"OnGoBack", "OnWitchClick"}));
  EXPECT_EQ(g_bindings.loaded, 2);
  for (int tag : {7, 1, 4, 1000, 1003}) EXPECT_NE(root->GetChildByTag(tag), nullptr) << tag;
  EXPECT_TRUE(harness.missing_assets().empty()) << engine::MissingAssets::Describe();
  for (const char* list : {"ls/map1.plist", "ls/map2.plist"})
    cache->RemoveSpriteFramesFromFile(list);
}

}  // namespace
