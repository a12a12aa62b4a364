// Runs the real covenclash program: headless, with bad command lines, without a display, and in
// a real X window under Xvfb driven by a script. Exact pixels are checked on the same desktop
// host running the engine's showcase program, whose screen stays put as the game grows.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/programrun.h"

namespace {

using Result = testsupport::CommandResult;

// Runs a shell command line in the test's output folder.
Result RunCommand(const std::string& command) {
  const std::string dir = COVEN_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  return testsupport::RunCommand(dir, command);
}

// The programs keep their stored settings in the output folder, not in the user's home.
std::string WithDataDir(const char* program) {
  return std::string("'") + program + "' --data-dir '" + COVEN_TEST_OUTPUT_DIR + "/data'";
}
std::string Program() {
  return WithDataDir(COVENCLASH_BIN);
}
std::string Showcase() {
  return WithDataDir(SHOWCASE_BIN);
}

std::string OutputPath(const std::string& name) {
  return std::string(COVEN_TEST_OUTPUT_DIR) + "/" + name;
}

void WriteFile(const std::string& name, const std::string& text) {
  std::filesystem::create_directories(COVEN_TEST_OUTPUT_DIR);
  std::ofstream(OutputPath(name)) << text;
}

// A PNG read back as RGBA, with pixels addressed in design points of the 800x480 screen.
class Picture {
 public:
  explicit Picture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // "r,g,b,a" of the pixel at a design point (origin bottom-left).
  std::string At(float x, float y) const {
    const int col = static_cast<int>(x * static_cast<float>(surface_->w) / 800.0f);
    const int row = static_cast<int>((480.0f - y) * static_cast<float>(surface_->h) / 480.0f);
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + col * 4;
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
           std::to_string(p[3]);
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Under the leak checker, the X server's GL driver and the desktop bus keep a few allocations
// for the life of the process. The driver is loaded up front so the checker can name it (SDL
// unloads it before the check), and those libraries' allocations are not counted.
std::string SystemLibraryLeakSettings() {
  WriteFile("system-libraries.supp",
            "leak:libdbus-1.so\nleak:swrast_dri.so\nleak:libGLX_mesa.so\nleak:libGL.so\n");
  std::string preload = "libGL.so.1 libGLX_mesa.so.0";
  for (const char* dri : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                          "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"}) {
    if (std::filesystem::exists(dri)) preload += std::string(" ") + dri;
  }
  return "LD_PRELOAD='" + preload +
         "' LSAN_OPTIONS=suppressions=" + OutputPath("system-libraries.supp");
}

TEST(DesktopE2eTest, HeadlessRunsWriteAnExactScreenshot) {
  std::filesystem::remove(OutputPath("game.png"));
  Result game = RunCommand(Program() + " --headless --seconds 3 --screenshot game.png");
  ASSERT_EQ(game.status, 0) << game.output;
  Picture game_shot(OutputPath("game.png"));
  ASSERT_TRUE(game_shot.ok());
  EXPECT_EQ(game_shot.width(), 800);
  EXPECT_EQ(game_shot.height(), 480);

  std::filesystem::remove(OutputPath("headless.png"));
  Result run = RunCommand(Showcase() + " --headless --seconds 3 --screenshot headless.png");
  ASSERT_EQ(run.status, 0) << run.output;
  Picture shot(OutputPath("headless.png"));
  ASSERT_TRUE(shot.ok());
  // The still checker's four quadrants, and opaque black where no node is.
  EXPECT_EQ(shot.At(44, 426), "255,0,0,255");
  EXPECT_EQ(shot.At(76, 426), "0,255,0,255");
  EXPECT_EQ(shot.At(44, 394), "0,0,255,255");
  EXPECT_EQ(shot.At(76, 394), "255,255,0,255");
  EXPECT_EQ(shot.At(5, 475), "0,0,0,255");
}

TEST(DesktopE2eTest, AHeadlessScriptRunsToItsEnd) {
  WriteFile("headless.script", "0.5 tap 80 100\n1.0 screenshot toggled.png\n");
  std::filesystem::remove(OutputPath("toggled.png"));
  std::filesystem::remove(OutputPath("after.png"));
  Result run = RunCommand(Showcase() + " --headless --seed 7 --script headless.script" +
                          " --screenshot after.png");
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* name : {"toggled.png", "after.png"}) {
    Picture shot(OutputPath(name));
    ASSERT_TRUE(shot.ok()) << name;
    EXPECT_EQ(shot.At(80, 100), "40,200,40,255") << name;  // the toggle is on
  }
}

TEST(DesktopE2eTest, BadCommandLinesAndScriptsFailWithAReason) {
  WriteFile("bad.script", "1 tap 100 100\n2 jump\n");
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"--bogus", 2, "covenclash: unknown option '--bogus'"},
      {"--headless --frames 0", 2, "--frames wants a positive whole number"},
      {"--headless --script missing.script", 2, "cannot read script 'missing.script'"},
      {"--headless --script bad.script", 2, "'bad.script': line 2: unknown command 'jump'"},
      {"--headless --script .", 2, "cannot read script '.'"},
      {"--headless", 2, "--headless needs --frames, --seconds or --script"},
  };
  for (const Case& c : cases) {
    Result run = RunCommand(Program() + " " + c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
}

TEST(DesktopE2eTest, AnUnwritableDataFolderGetsOneWarningAndTheRunGoesOn) {
  // A data folder under a plain file can be neither made nor written, for root too.
  WriteFile("plain-file", "not a folder\n");
  Result run = RunCommand("'" COVENCLASH_BIN "' --data-dir '" + OutputPath("plain-file") +
                          "/data' --headless --seconds 2");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("W/covenclash: DesktopHost: the data folder"), std::string::npos)
      << run.output;
  // Debug lines aside, that warning is the only thing said.
  std::istringstream lines(run.output);
  int said = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("D/", 0) != 0) ++said;
  }
  EXPECT_EQ(said, 1) << run.output;
}

TEST(DesktopE2eTest, NoDisplaySaysSoInOneLine) {
  Result run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Program() +
                          " --frames 5");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
}

TEST(DesktopE2eTest, ScriptedPlayInARealWindowUnderXvfb) {
  ASSERT_EQ(RunCommand("command -v xvfb-run").status, 0) << "xvfb-run is not installed";
  // Tap the showcase's toggle (off -> on), drag its scroll view's content up, then leave.
  WriteFile("window.script",
            "0.5 tap 80 100\n"
            "1.0 drag 670 60 670 210 0.5 0.2\n"
            "2.5 screenshot window-mid.png\n"
            "3.0 quit\n");
  for (const std::string& program : {Program(), Showcase()}) {
    SCOPED_TRACE(program);
    std::filesystem::remove(OutputPath("window.png"));
    std::filesystem::remove(OutputPath("window-mid.png"));
    Result run = RunCommand("env -u SDL_AUDIODRIVER " + SystemLibraryLeakSettings() +
                            " xvfb-run -a -s '-screen 0 1024x768x24' " + program +
                            " --script window.script --screenshot window.png");
    ASSERT_EQ(run.status, 0) << run.output;
    // Without a sound card the host says so once; the sound libraries say nothing.
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    for (const char* name : {"window.png", "window-mid.png"}) {
      SCOPED_TRACE(name);
      Picture shot(OutputPath(name));
      ASSERT_TRUE(shot.ok());
      EXPECT_EQ(shot.width(), 800);
      EXPECT_EQ(shot.height(), 480);
      if (program != Showcase()) continue;
      EXPECT_EQ(shot.At(44, 426), "255,0,0,255");
      // The toggle shows its "on" picture, and the scroll view a lower block than at the start.
      EXPECT_EQ(shot.At(80, 100), "40,200,40,255");
      EXPECT_EQ(shot.At(670, 50), "200,120,40,255");
    }
  }
}

// The report's key=value lines.
std::map<std::string, std::string> ReadReport(const std::string& name) {
  std::map<std::string, std::string> values;
  std::ifstream in(OutputPath(name));
  std::string line;
  while (std::getline(in, line)) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

// The moments of an autoplayed first-level battle with --seed 7 to look at, as (time, name):
// the greeting, the battle, the first skill cast, the loser's explosion, the results board.
const std::pair<const char*, const char*> kBattleMoments[] = {
    {"1.2", "greeting"}, {"15", "mid"}, {"27.6", "skill"}, {"32.2", "explosion"}, {"38", "results"}};

// Writes the script that takes the screenshots, named `prefix`-moment.png, and removes old ones.
std::string BattleScript(const std::string& prefix) {
  std::string script;
  for (const auto& moment : kBattleMoments) {
    const std::string name = prefix + "-" + moment.second + ".png";
    std::filesystem::remove(OutputPath(name));
    script += std::string(moment.first) + " screenshot " + name + "\n";
  }
  WriteFile(prefix + ".script", script);
  std::filesystem::remove_all(OutputPath(prefix + "-data"));
  return " --data-dir " + prefix + "-data --start battle:1:0 --autoplay --seed 7 --seconds 39" +
         " --script " + prefix + ".script --report " + prefix + "-report.txt";
}

void ExpectBattleRanToItsResults(const Result& run, const std::string& prefix) {
  ASSERT_EQ(run.status, 0) << run.output;
  std::map<std::string, std::string> values = ReadReport(prefix + "-report.txt");
  EXPECT_EQ(values["scene"], "GamePage");
  EXPECT_EQ(values["scenes"], "1");
  EXPECT_EQ(values["missing_assets"], "0") << run.output;
  EXPECT_EQ(values["level"], "1");
  EXPECT_EQ(values["difficulty"], "0");
  EXPECT_EQ(values["witch"], "0");
  EXPECT_TRUE(values["result"] == "0" || values["result"] == "1") << values["result"];
  EXPECT_TRUE(values["player_hp"] == "0" || values["opponent_hp"] == "0");
  EXPECT_NE(run.output.find("___GamePage::ShowScoreLayer"), std::string::npos) << run.output;
  for (const auto& moment : kBattleMoments) {
    const std::string name = prefix + "-" + moment.second + ".png";
    Picture shot(OutputPath(name));
    ASSERT_TRUE(shot.ok()) << name;
    EXPECT_EQ(shot.width(), 800) << name;
  }
}

TEST(DesktopE2eTest, AnAutoplayedBattleRunsToItsResultsBoard) {
  const std::string args = BattleScript("battle");
  Result run = RunCommand(std::string("'") + COVENCLASH_BIN + "' --headless" + args);
  ExpectBattleRanToItsResults(run, "battle");
}

// The window paces itself to 60 frames a second of real time: the battle takes its 39 s.
TEST(DesktopE2eTest, AnAutoplayedBattleInARealWindowUnderXvfb) {
  ASSERT_EQ(RunCommand("command -v xvfb-run").status, 0) << "xvfb-run is not installed";
  const std::string args = BattleScript("window-battle");
  Result run = RunCommand("env -u SDL_AUDIODRIVER " + SystemLibraryLeakSettings() +
                          " xvfb-run -a -s '-screen 0 1024x768x24' '" + COVENCLASH_BIN + "'" +
                          args);
  ExpectBattleRanToItsResults(run, "window-battle");
}

TEST(DesktopE2eTest, BadStartTargetsAndReportsFailWithAReason) {
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"--start nowhere", 1, "unknown --start target \"nowhere\" (known: battle:LEVEL:"},
      {"--start battle:51:0", 1, "battle needs LEVEL 1 to 50, DIFFICULTY 0 to 2"},
      {"--start battle:1:3", 1, "battle needs LEVEL 1 to 50"},
      {"--start battle:1:0:5", 1, "optionally WITCH 0 to 4"},
      {"--start battle:6:0", 1, "level 6 has no opponent (a chest on the map)"},
      {"--start", 2, "--start needs a value"},
      {"--report no-such-folder/r.txt --start battle:1:0", 1, "cannot write the report"},
  };
  for (const Case& c : cases) {
    Result run = RunCommand(Program() + " --headless --frames 3 " + c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
}

TEST(DesktopE2eTest, FullscreenUnderXvfbShowsTheWholeFrameUpright) {
  ASSERT_EQ(RunCommand("command -v xvfb-run").status, 0) << "xvfb-run is not installed";
  std::filesystem::remove(OutputPath("fullscreen.png"));
  Result run = RunCommand("env -u SDL_AUDIODRIVER " + SystemLibraryLeakSettings() +
                          " xvfb-run -a -s '-screen 0 1280x768x24' " + Showcase() +
                          " --fullscreen --seconds 1 --screenshot fullscreen.png");
  ASSERT_EQ(run.status, 0) << run.output;
  Picture shot(OutputPath("fullscreen.png"));
  ASSERT_TRUE(shot.ok());
  // The 800x480 frame scaled by 1.6 to the whole 1280x768 screen, not a pixel lost: the checker
  // in the top-left corner the right way up, the scroll view's block at the far right.
  EXPECT_EQ(shot.width(), 1280);
  EXPECT_EQ(shot.height(), 768);
  EXPECT_EQ(shot.At(44, 426), "255,0,0,255");
  EXPECT_EQ(shot.At(76, 394), "255,255,0,255");
  EXPECT_EQ(shot.At(670, 130), "180,40,160,255");
}

}  // namespace
