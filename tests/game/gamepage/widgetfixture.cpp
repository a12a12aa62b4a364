/*
 * Builds the ground on which the widget tests stand and takes it down again. The constructor
 * starts a headless harness, swaps the settings store for one in memory, resets the static game
 * state and loads the configuration and frame lists before it runs an empty scene. Tests then hang
 * widgets on that scene, tap them through the harness and read back the notifications and sounds
 * recorded. Pictures need StartCapture before SaveShot. The destructor undoes the process-wide
 * changes, so one test does not leak into the next.
 */
#include "widgetfixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/config.h"
#include "data/configencoding.h"
#include "data/firstgamemanager.h"
#include "data/leveldata.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/base/random.h"
#include "engine/core/clock.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/node.h"
#include "engine/storage/memorystoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "util/musicutil.h"
#include "util/windowutil.h"

namespace widgettest {
namespace {

// Every frame list the battle's widgets and dialogs draw from.
const char* const kFrameLists[] = {"prop.plist",
                                   "gamepage/gamepage0.plist",
                                   "gamepage/gamepage1.plist",
                                   "allwitch/witch0.plist",
                                   "introduce.plist",
                                   "monster.plist",
                                   "scorepage.plist",
                                   "set_pause.plist",
                                   "upgrade.plist",
                                   "ls/map1.plist"};

// A separate void function, because the ASSERT macros cannot be used in a constructor. A failure
// returns only from here; the constructor goes on and the test is marked as failed.
void LoadShippedConfig() {
  std::ifstream in(std::string(COVEN_RESOURCES_DIR) + "/game_config_.xml", std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  const std::string data = file.str();
  ASSERT_TRUE(config::LoadConfigFile(data.data(), data.size(), config::kConfigKey))
      << config::last_error();
}

}  // namespace

WidgetTest::WidgetTest() {
  engine::HeadlessHarness::Options options;
  options.asset_root = COVEN_RESOURCES_DIR;
  harness_ = std::make_unique<engine::HeadlessHarness>(options);
  WindowUtil::DoInit();
  // Set before the first-start flag is written below, so that tests neither read nor change a
  // saved game.
  engine::StoredSettings::SharedInstance()->set_backend(
      std::make_unique<engine::MemoryStorageBackend>());
  MusicUtil::Reset();
  datamanager::CLevelData::Reset();
  datamanager::FirstGameManager::SetIsFirstStart(false);
  datamanager::FirstGameManager::is_second_start_ = false;
  // A fixed seed repeats the same random choices in each run.
  engine::Random::Seed(11);
  LoadShippedConfig();
  for (const char* list : kFrameLists) {
    // EXPECT rather than ASSERT, so several unreadable lists are all named in one run.
    EXPECT_TRUE(engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile(list)) << list;
  }
  scene_ = engine::Scene::create();
  harness_->RunScene(scene_);
}

WidgetTest::~WidgetTest() {
  // The capture was built on a raw pointer to the harness, so it has to go first.
  capture_.reset();
  harness_.reset();
  // The observers' callbacks capture this test, so they must not outlive it.
  engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
  engine::StoredSettings::SharedInstance()->set_backend(nullptr);
  engine::Clock::UseSystemTime();
  config::ClearTables();
}

void WidgetTest::Listen(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // The name is copied into the callback, since the loop variable is gone when a post arrives.
    // Registering under this lets the destructor remove all of them at once.
    engine::NotificationCenter::SharedInstance()->AddObserver(
        this, [this, name](uintptr_t object) { heard_.emplace_back(name, object); }, name);
  }
}

std::vector<std::string> WidgetTest::HeardNames() const {
  std::vector<std::string> names;
  for (const Heard& h : heard_) names.push_back(h.first);
  return names;
}

std::vector<std::string> WidgetTest::PlayedEffects() const {
  const std::string root = std::string(COVEN_RESOURCES_DIR) + "/";
  std::vector<std::string> names;
  for (std::string name : harness_->audio()->played_effects()) {
    // Only a leading asset folder is cut off, which leaves names such as music/1/win.ogg; other
    // names stay as they are.
    if (name.compare(0, root.size(), root) == 0) name.erase(0, root.size());
    names.push_back(name);
  }
  return names;
}

void WidgetTest::ForgetSounds() {
  harness_->audio()->ClearCalls();
}

engine::Point WidgetTest::MiddleOf(const engine::Node* node) {
  const engine::Size size = node->content_size();
  // Half the size is a point in the node's own space, (50, 20) for 100 by 40; the conversion then
  // accounts for the parents.
  return node->ConvertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

void WidgetTest::TapNode(const engine::Node* node) {
  harness_->Tap(MiddleOf(node));
}

void WidgetTest::StartCapture() {
  capture_ = std::make_unique<engine::HeadlessCapture>(harness_.get());
  ASSERT_TRUE(capture_->ok());
}

void WidgetTest::SaveShot(const std::string& name) {
  // Without StartCapture there is no capture to save from, and the test fails here instead of
  // using a null pointer.
  ASSERT_TRUE(capture_);
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
  const std::filesystem::path folder = COVEN_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(capture_->SavePng((folder / (name + ".png")).string()));
}

}  // namespace widgettest
