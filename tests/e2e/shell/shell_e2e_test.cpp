// The shell's play-through on the real program from a fresh data folder, headless and in a real
// window under Xvfb, driven by playthrough.script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "data/coinmanager.h"
#include "engine/storage/filestoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "tests/support/programrun.h"
#include "util/musicutil.h"

namespace {

namespace fs = std::filesystem;

using testsupport::PngSize;
using testsupport::RunCommand;

class ShellE2eTest : public ::testing::TestWithParam<bool> {
 protected:
  // Plays the script, in a window under Xvfb or headless, and checks what it left behind.
  void PlayThrough(bool window) {
    // Each mode has its own folder, emptied first, so a picture from an earlier run or from the
    // other mode cannot satisfy the checks below.
    const fs::path folder = fs::path(COVEN_TEST_OUTPUT_DIR) / (window ? "window" : "headless");
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // The script is found next to this source file through __FILE__, so the source tree must still
    // be in place when the test runs.
    fs::copy_file(fs::path(__FILE__).parent_path() / "playthrough.script",
                  folder / "playthrough.script");
    std::string command = std::string("'") + COVENCLASH_BIN +
                          "' --data-dir data --script playthrough.script --seconds 25";
    command = testsupport::InWindowOrHeadless(command, window);
    const testsupport::CommandResult run = RunCommand(folder.string(), command);
    // A failed run leaves PlayThrough at once with the program's output as the message, and the
    // file checks below are not reached.
    ASSERT_EQ(run.status, 0) << run.output;

    for (const char* shot : {"loading.png", "menu.png", "signin.png", "reward.png", "settings.png",
                             "settings-toggled.png", "help-unrolling.png", "help-paged.png",
                             "exit.png", "exit-refused.png"}) {
      EXPECT_EQ(PngSize(folder / shot), std::make_pair(800, 480)) << shot;
    }
    // "Yes" ended the game before the script's last line.
    EXPECT_FALSE(fs::exists(folder / "still-running.png"));

    // The reward and the settings were stored where the next start reads them.
    engine::StoredSettings::SharedInstance()->set_backend(
        std::make_unique<engine::FileStorageBackend>((folder / "data" / "settings.txt").string()));
    // Both DoInit calls come after the backend is attached, since they must load from the folder
    // the program has just written.
    datamanager::CoinManager::DoInit();
    EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 100);
    MusicUtil::DoInit();
    // The two switches are checked apart: the script left the music off and the effects on.
    EXPECT_FALSE(MusicUtil::is_background_music_on());
    EXPECT_TRUE(MusicUtil::is_effect_music_on());
    // The backend and the music settings are shared by the whole process, so both are cleared for
    // the tests that follow.
    engine::StoredSettings::SharedInstance()->set_backend(nullptr);
    MusicUtil::Reset();
  }
};

TEST_P(ShellE2eTest, FromLoadingToExit) {
  if (GetParam()) {
    // Asserted in the test body, so that a failure ends the test before PlayThrough starts.
    ASSERT_EQ(RunCommand(".", "command -v xvfb-run").status, 0) << "xvfb-run is not installed";
  }
  PlayThrough(GetParam());
}

// Not parameterised: the program runs headless once per target. The runs share one data folder, so
// a later target starts on whatever an earlier one stored; only the reports have names of their
// own.
TEST(ShellStartTest, EachScreenCanBeStartedOnItsOwn) {
  const fs::path folder = fs::path(COVEN_TEST_OUTPUT_DIR) / "start";
  fs::remove_all(folder);
  fs::create_directories(folder);
  // `target` is the word given to --start, and `root` the scene name the report must show once the
  // seven seconds are over.
  const struct {
    const char* target;
    const char* root;
  } targets[] = {{"menu", "MainPage"},
                 {"help", "HelpScene"},
                 {"opening", "CFirstAnimate"},
                 {"ending", "CEndAnimate"}};
  for (const auto& t : targets) {
    SCOPED_TRACE(t.target);
    const std::string report = std::string(t.target) + ".txt";
    const testsupport::CommandResult run =
        RunCommand(folder.string(), std::string("'") + COVENCLASH_BIN +
                                        "' --headless --data-dir data --seconds 7" + " --start " +
                                        t.target + " --report " + report);
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(folder / report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The line break is part of the searched text, so the whole value must match: a scene named
    // MainPage2 would not pass for MainPage.
    EXPECT_NE(text.find(std::string("scene=") + t.root + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("missing_assets=0\n"), std::string::npos) << text;
  }
  // A target that takes no arguments must refuse one: the program exits with 1 and names the
  // option in its output.
  const testsupport::CommandResult wrong =
      RunCommand(folder.string(), std::string("'") + COVENCLASH_BIN +
                                      "' --headless --data-dir data --frames 1 --start help:2");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.output.find("--start help: takes no arguments"), std::string::npos)
      << wrong.output;
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, ShellE2eTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
