/*
 * Launches the real application on a headless harness and checks the first scene, the stored
 * settings, the trip to the background and back, and the audio calls made at its end; a second
 * test checks that a damaged configuration stops the launch. Each test works in a directory of its
 * own, which serves as the writable path and, for the damaged start, also holds the asset folder.
 * The harness is created before the application and outlives it.
 */
#include "shell/gameapplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/config.h"
#include "data/readerwriter.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/platform/headless/harness.h"
#include "engine/scene/scene.h"
#include "shell/splashlayer.h"
#include "util/musicutil.h"

namespace {

namespace fs = std::filesystem;

class GameApplicationTest : public ::testing::Test {
 protected:
  // The directory carries the test's name and is emptied first, so a settings file left by an
  // earlier run cannot satisfy the check that this run wrote one.
  void SetUp() override {
    data_ = fs::path(COVEN_TEST_OUTPUT_DIR) / "gameapplication" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(data_);
    fs::create_directories(data_);
  }

  std::unique_ptr<engine::HeadlessHarness> Harness(const std::string& asset_root) {
    engine::HeadlessHarness::Options options;
    options.asset_root = asset_root;
    options.writable_path = data_.string();
    return std::make_unique<engine::HeadlessHarness>(options);
  }

  fs::path data_;
};

TEST_F(GameApplicationTest, LaunchesAndGoesToTheBackgroundAndBack) {
  auto harness = Harness(COVEN_RESOURCES_DIR);
  auto application = std::make_unique<GameApplication>();
  ASSERT_TRUE(harness->Launch(application.get()));
  harness->set_application(application.get());
  harness->Step(3);
  ASSERT_NE(harness->running_scene(), nullptr);
  // A start begins at the loading screen.
  ASSERT_EQ(harness->running_scene()->children().size(), 1u);
  EXPECT_NE(dynamic_cast<SplashLayer*>(harness->running_scene()->children()[0]), nullptr);
  EXPECT_TRUE(harness->missing_assets().empty());
  EXPECT_EQ(application->design_size(), engine::Size(800, 480));
  EXPECT_DOUBLE_EQ(engine::Director::SharedInstance()->animation_interval(), 1.0 / 60);
  EXPECT_GT(config::GetPassiveForceValue(0, 3, 0), 0);

  // The progress is kept in a settings file of the writable directory.
  ReaderWriter::SaveIntegerToXML("kCoinName", 5);
  // The flush comes before the look at the disk, so the check does not depend on when a saved
  // value would otherwise be written.
  ReaderWriter::Flush();
  EXPECT_TRUE(fs::exists(data_ / "settings.txt"));

  MusicUtil::PlayBackgroundMusic("music/maintheme.ogg", true);
  int pauses = 0;
  // A post without an object adds 1 and one with an object adds 100, so a total of exactly 1 means
  // a single post with no object. Two such posts would give 2.
  engine::NotificationCenter::SharedInstance()->AddObserver(
      this, [&](uintptr_t object) { pauses += object == 0 ? 1 : 100; }, "kPause");
  harness->audio()->ClearCalls();
  harness->Background();
  EXPECT_EQ(pauses, 1);
  EXPECT_FALSE(engine::Director::SharedInstance()->animating());
  EXPECT_TRUE(harness->audio()->music_paused());
  harness->Foreground();
  EXPECT_EQ(pauses, 1);  // coming back posts nothing: a battle stays paused
  EXPECT_TRUE(engine::Director::SharedInstance()->animating());
  EXPECT_FALSE(harness->audio()->music_paused());

  // With the music switched off, coming back leaves it paused.
  MusicUtil::set_is_background_music_on(false);
  harness->Background();
  harness->Foreground();
  EXPECT_TRUE(harness->audio()->music_paused());

  // Emptying the record here leaves only the calls made while the application is destroyed. The
  // harness is still alive, so its audio can be read afterwards.
  harness->audio()->ClearCalls();
  application.reset();  // the audio stops with the application
  std::vector<std::string> methods;
  for (const auto& call : harness->audio()->calls()) methods.push_back(call.method);
  EXPECT_EQ(methods, (std::vector<std::string>{"StopAllEffects", "StopBackgroundMusic"}));
}

TEST_F(GameApplicationTest, RefusesToStartOnADamagedConfiguration) {
  fs::path assets = data_ / "assets";
  fs::create_directories(assets);
  // Three characters do not fill a Base64 group of four and there is no padding, so decoding this
  // attribute has to fail.
  std::ofstream(assets / "game_config_.xml") << "<xml><Value Val=\"AAA\"/></xml>";
  auto harness = Harness(assets.string());
  std::vector<std::string> errors;
  // The sink is set before the launch to catch its errors. It writes into a local vector, so it
  // has to be taken away before the test returns; the launch is checked with EXPECT, which lets
  // the test go on to that line even when the check fails.
  engine::SetLogSink([&](engine::LogPriority priority, const std::string& line) {
    if (priority == engine::LogPriority::kError) errors.push_back(line);
  });
  GameApplication application;
  EXPECT_FALSE(harness->Launch(&application));
  engine::SetLogSink(nullptr);
  EXPECT_EQ(harness->running_scene(), nullptr);
  // This one is an ASSERT because the next lines index both entries.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("configuration fault: the attribute Val is not valid Base64"),
            std::string::npos)
      << errors[0];
  EXPECT_EQ(errors[1], "the game cannot start without its configuration");
}

}  // namespace
