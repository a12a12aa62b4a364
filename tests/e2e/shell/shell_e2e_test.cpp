// The shell's play-through on the real program from a fresh data folder, headless and in a real
// window under Xvfb, driven by playthrough.script.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "data/coinmanager.h"
#include "engine/storage/filestoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "util/musicutil.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string output;
};

Result RunCommand(const std::string& folder, const std::string& command) {
  Result result;
  FILE* pipe = popen(("cd '" + folder + "' && " + command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

// Width and height from a PNG's header, 0 x 0 when the file is not one.
std::pair<int, int> PngSize(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P') return {0, 0};
  auto number = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return {number(16), number(20)};
}

class ShellE2eTest : public ::testing::TestWithParam<bool> {
 protected:
  // Plays the script, in a window under Xvfb or headless, and checks what it left behind.
  void PlayThrough(bool window) {
    const fs::path folder = fs::path(COVEN_TEST_OUTPUT_DIR) / (window ? "window" : "headless");
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    fs::copy_file(fs::path(__FILE__).parent_path() / "playthrough.script",
                  folder / "playthrough.script");
    std::string command = std::string("'") + COVENCLASH_BIN +
                          "' --data-dir data --script playthrough.script --seconds 25";
    if (window) {
      // The X server's GL driver keeps allocations for the life of the process; leaks are
      // checked on the headless run.
      command =
          "env -u SDL_AUDIODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "
          "'-screen 0 1024x768x24' " +
          command;
    } else {
      command += " --headless";
    }
    const Result run = RunCommand(folder.string(), command);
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
    datamanager::CoinManager::DoInit();
    EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 100);
    MusicUtil::DoInit();
    EXPECT_FALSE(MusicUtil::is_background_music_on());
    EXPECT_TRUE(MusicUtil::is_effect_music_on());
    engine::StoredSettings::SharedInstance()->set_backend(nullptr);
    MusicUtil::Reset();
  }
};

TEST_P(ShellE2eTest, FromLoadingToExit) {
  if (GetParam()) {
    ASSERT_EQ(RunCommand(".", "command -v xvfb-run").status, 0) << "xvfb-run is not installed";
  }
  PlayThrough(GetParam());
}

TEST(ShellStartTest, EachScreenCanBeStartedOnItsOwn) {
  const fs::path folder = fs::path(COVEN_TEST_OUTPUT_DIR) / "start";
  fs::remove_all(folder);
  fs::create_directories(folder);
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
    const Result run =
        RunCommand(folder.string(), std::string("'") + COVENCLASH_BIN +
                                        "' --headless --data-dir data --seconds 7" + " --start " +
                                        t.target + " --report " + report);
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(folder / report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(std::string("scene=") + t.root + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("missing_assets=0\n"), std::string::npos) << text;
  }
  const Result wrong =
      RunCommand(folder.string(), std::string("'") + COVENCLASH_BIN +
                                      "' --headless --data-dir data --frames 1 --start help:2");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.output.find("--start help: takes no arguments"), std::string::npos)
      << wrong.output;
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, ShellE2eTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
