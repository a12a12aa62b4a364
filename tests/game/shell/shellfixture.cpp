/*
 * Runs the whole game for the shell's tests on a headless harness, with a fixed clock and settings
 * kept in memory. Restart builds a new harness, Launch gives it an application, and
 * LaunchToMainMenu steps on until the main menu runs; TapNode and TakeBridgeCommands then act on
 * the game and read what it sent. The log sink set in SetUp fills log_, which TakeBridgeCommands
 * empties.
 */
#include "shellfixture.h"

#include <filesystem>

#include "data/config.h"
#include "data/leveldata.h"
#include "engine/base/log.h"
#include "engine/core/clock.h"
#include "engine/storage/memorystoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "shell/mainpage.h"
#include "util/musicutil.h"

namespace shelltest {

void ShellTest::SetUp() {
  Restart(true);
  engine::SetLogSink(
      [this](engine::LogPriority, const std::string& line) { log_.push_back(line); });
}

void ShellTest::TearDown() {
  // The application goes before the harness because its end still stops the audio, which belongs
  // to the harness.
  application_.reset();
  harness_.reset();
  engine::StoredSettings::SharedInstance()->set_backend(nullptr);
  // The sink holds a pointer to this fixture and must not outlive it.
  engine::SetLogSink(nullptr);
  engine::Clock::UseSystemTime();
  config::ClearTables();
  MusicUtil::Reset();
  datamanager::CLevelData::Reset();
}

void ShellTest::Restart(bool fresh_data) {
  engine::StoredSettings* settings = engine::StoredSettings::SharedInstance();
  engine::StorageBackend::Values kept;
  if (!fresh_data) {
    if (auto* memory = dynamic_cast<engine::MemoryStorageBackend*>(settings->backend())) {
      // The values are copied before the application ends and before the old backend is replaced
      // below, so anything stored during the shutdown is not carried over.
      kept = memory->stored();
    }
  }
  application_.reset();
  harness_.reset();
  MusicUtil::Reset();
  datamanager::CLevelData::Reset();
  engine::HeadlessHarness::Options options;
  options.asset_root = COVEN_RESOURCES_DIR;
  const std::filesystem::path data =
      std::filesystem::path(COVEN_TEST_OUTPUT_DIR) / "shell" /
      ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::create_directories(data);
  options.writable_path = data.string() + "/";
  // A new harness resets the engine's clock too.
  const bool fixed = engine::Clock::is_fixed();
  // The first start begins at kSomeNoon; a later one goes on from the time already reached, so a
  // restarted game sees the same day. The time has to be read before the harness is built.
  const double now = fixed ? engine::Clock::NowSeconds() : kSomeNoon;
  harness_ = std::make_unique<engine::HeadlessHarness>(options);
  engine::Clock::SetFixedTime(now);
  settings->set_backend(std::make_unique<engine::MemoryStorageBackend>(kept));
}

void ShellTest::Launch(bool random_seeded_by_host) {
  application_ = std::make_unique<GameApplication>();
  application_->set_random_seeded_by_host(random_seeded_by_host);
  harness_->set_application(application_.get());
  ASSERT_TRUE(harness_->Launch(application_.get()));
}

void ShellTest::LaunchToMainMenu() {
  Launch();
  ASSERT_TRUE(StepUntil<MainPage>(200));
}

void ShellTest::TapNode(const engine::Node* node) {
  const engine::Size size = node->content_size();
  // The node's centre is converted from its own space, so the position and scale of its parents
  // are taken into account.
  harness_->Tap(node->ConvertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
}

std::vector<std::string> ShellTest::TakeBridgeCommands() {
  const std::string prefix = "___CppCallJavaMethod ";
  std::vector<std::string> commands;
  for (const std::string& line : log_) {
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    std::string command = line.substr(prefix.size());
    // A line ending in 6 "i" "0" (no Java VM) gives the command 6 "i" "0". Without that ending,
    // find returns npos and the whole rest of the line is kept.
    command = command.substr(0, command.find(" (no Java VM)"));
    commands.push_back(command);
  }
  // The other log lines are dropped as well, so each call reports only what was logged since the
  // last one.
  log_.clear();
  return commands;
}

}  // namespace shelltest
