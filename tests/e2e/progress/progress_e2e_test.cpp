// The progression's play-through on the real program, headless and in a real window under Xvfb:
// a fresh install to the second level, then a chest and a witch level on stored progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/storage/filestoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "tests/support/programrun.h"
#include "witch/witch.h"
#include "witch/witchmanager.h"

namespace {

namespace fs = std::filesystem;

using testsupport::PngSize;
using testsupport::RunCommand;

// Each line is cut at its first '=', so a value may itself contain one. Lines without '=' are
// skipped, and a key seen twice keeps its last value. A report that cannot be opened gives an
// empty map, and the tests' at() calls then throw and fail the test.
std::map<std::string, std::string> ReadReport(const fs::path& path) {
  std::map<std::string, std::string> values;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

// The game's own store over a data folder's settings file, for the test to write and read.
class Store {
 public:
  // StoredSettings is one shared instance for the whole test process, so only one Store should be
  // alive at a time. Its destructor takes the backend away again, and anything read or saved
  // through the game's helpers must happen while a Store is in scope.
  explicit Store(const fs::path& data) {
    engine::StoredSettings::SharedInstance()->set_backend(
        std::make_unique<engine::FileStorageBackend>((data / "settings.txt").string()));
  }
  ~Store() { engine::StoredSettings::SharedInstance()->set_backend(nullptr); }
};

class ProgressE2eTest : public ::testing::TestWithParam<bool> {
 protected:
  // The two parameter values get separate folders, so the headless and the windowed run of one
  // test never delete each other's files.
  fs::path Folder(const std::string& run) const {
    return fs::path(COVEN_TEST_OUTPUT_DIR) / (GetParam() ? "window" : "headless") / run;
  }
  // A fresh data folder for `run`, optionally filled through the store before the program runs.
  fs::path Prepare(const std::string& run, const std::function<void()>& fill = nullptr) {
    // Emptied first, so that a screenshot or report left by an earlier run cannot pass for one of
    // this run.
    const fs::path folder = Folder(run);
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    if (fill) {
      Store store(folder / "data");
      fill();
      // Written out while the backend is still attached; the Store goes at the end of this block,
      // before the caller starts the program on the same file.
      ReaderWriter::Flush();
    }
    return folder;
  }
  // The program runs with `folder` as its working directory, which is why the data folder, the
  // script and the report are given as relative names. Call it once per Prepare: copy_file throws
  // if the script is already there.
  void Play(const fs::path& folder, const std::string& script, const std::string& options) {
    fs::copy_file(fs::path(COVEN_SCRIPTS_DIR) / script, folder / script);
    std::string command = std::string("'") + COVENCLASH_BIN + "' --data-dir data --script " +
                          script + " --report report.txt --seed 7 " + options;
    command = testsupport::InWindowOrHeadless(command, GetParam());
    const testsupport::CommandResult run = RunCommand(folder.string(), command);
    ASSERT_EQ(run.status, 0) << run.output;
  }
  void ExpectShots(const fs::path& folder, const std::vector<const char*>& shots) {
    for (const char* shot : shots) {
      EXPECT_EQ(PngSize(folder / shot), std::make_pair(800, 480)) << shot;
    }
  }
  // Stores a player who is past the first-time flags, with levels unlocked up to `max_unlock`. It
  // writes through the shared settings, so it belongs in the `fill` passed to Prepare, where a
  // Store is attached.
  static void SeasonedPlayer(int max_unlock) {
    datamanager::SaveMaxUnlockLevel(max_unlock);
    datamanager::SaveIsMaxLevelUnlock(true);
    ReaderWriter::SaveIntegerToXML(datamanager::kEnterGameKey, 5);
    ReaderWriter::SaveBooleanToXML(datamanager::kIsFirstKey, false);
    ReaderWriter::SaveBooleanToXML(datamanager::kIsSecondKey, false);
    // Monster keys count from 1 to 14 inclusive, unlike the stored levels, which count from 0.
    for (int monster = 1; monster <= 14; ++monster) {
      ReaderWriter::SaveBooleanToXML(datamanager::MonsterFirstKey(monster), false);
    }
  }
};

TEST_P(ProgressE2eTest, FromAFreshInstallToTheSecondLevel) {
  // Only the windowed run needs xvfb-run. Without it the test fails here instead of being skipped.
  if (GetParam()) ASSERT_EQ(RunCommand(".", "command -v xvfb-run").status, 0);
  const fs::path folder = Prepare("first-start");
  Play(folder, "firststart.script", "--autoplay --seconds 75");
  ExpectShots(folder, {"menu.png", "opening.png", "map-first.png", "difficulty-first.png",
                       "guided-step0.png", "guided-steps.png", "guided-skill.png",
                       "guided-end.png", "results-first.png", "upgrade-first.png",
                       "upgrade-confirm.png", "upgrade-bought.png", "map-tips.png",
                       "map-second.png", "monster.png", "difficulty-second.png",
                       "second-battle.png"});
  const auto report = ReadReport(folder / "report.txt");
  EXPECT_EQ(report.at("scene"), "GamePage");
  EXPECT_EQ(report.at("scenes"), "1");
  EXPECT_EQ(report.at("missing_assets"), "0");
  EXPECT_EQ(report.at("level"), "2");

  // Opened only after the program has exited, so the checks read what it left on disk.
  Store store(folder / "data");
  // The store counts levels from 0: level 0 holds its one star and 1 is the second level, the one
  // the report calls 2.
  EXPECT_EQ(datamanager::GetMaxUnlockLevel(), 1);
  EXPECT_EQ(datamanager::GetLevelStars(0), 1);
  // The default passed here is the opposite of the expected value, so a key that was never stored
  // fails the check. The monster's key below works the same way.
  EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML(datamanager::kIsFirstKey, true));
  EXPECT_EQ(datamanager::GetEnterGameTimes(), 3);
  EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML(datamanager::MonsterFirstKey(1), true));
  EXPECT_EQ(datamanager::GetEnergyNum(), 5);
  EXPECT_EQ(ReaderWriter::LoadIntegerFromXML(datamanager::LevelDifficultyKey(0), 0), 0);
  // The manager is dropped and set up again with the Store attached, so that it does not answer
  // from an instance made earlier. The Reset at the end keeps these witches out of the next test.
  WitchManager::Reset();
  WitchManager::SharedInstance()->InitWitches();
  EXPECT_EQ(WitchManager::SharedInstance()->GetWitch(0)->GetPassiveSkill(0), 1);
  WitchManager::Reset();
}

TEST_P(ProgressE2eTest, AChestAndAnUpgradeOnTheMap) {
  if (GetParam()) ASSERT_EQ(RunCommand(".", "command -v xvfb-run").status, 0);
  const fs::path folder = Prepare("chest", [] {
    SeasonedPlayer(5);
    // CoinManager is set up against the attached backend before the coins are saved.
    datamanager::CoinManager::DoInit();
    datamanager::CoinManager::SaveCoinNum(30);
  });
  Play(folder, "chest.script", "--start map --seconds 10");
  ExpectShots(folder, {"map-chest.png", "chest-reward.png", "map-after-chest.png", "upgrade.png",
                       "upgrade-bought.png", "map-back.png"});
  const auto report = ReadReport(folder / "report.txt");
  EXPECT_EQ(report.at("scene"), "CLevelMainLayer");
  EXPECT_EQ(report.at("scenes"), "1");
  EXPECT_EQ(report.at("missing_assets"), "0");

  Store store(folder / "data");
  // The fill stored 5, so the run has moved the unlocked level on by one.
  EXPECT_EQ(datamanager::GetMaxUnlockLevel(), 6);
  // This process saved 30 coins itself while filling, so the manager is initialised again to pick
  // up the number the program stored.
  datamanager::CoinManager::DoInit();
  // The first chest's 40 diamonds, less the 20 of the attack's first upgrade.
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 30 + 40 - 20);
  WitchManager::Reset();
  WitchManager::SharedInstance()->InitWitches();
  EXPECT_EQ(WitchManager::SharedInstance()->GetWitch(0)->GetPassiveSkill(0), 1);
  EXPECT_TRUE(WitchManager::SharedInstance()->GetWitch(0)->skill_unlocked(1));
  WitchManager::Reset();
}

TEST_P(ProgressE2eTest, AWitchLevelIsRefusedWithoutItsStars) {
  if (GetParam()) ASSERT_EQ(RunCommand(".", "command -v xvfb-run").status, 0);
  const fs::path folder = Prepare("witch-level", [] {
    SeasonedPlayer(14);
    // The only stars the fill saves: one, on level 13.
    datamanager::SaveLevelStars(13, 1);
  });
  Play(folder, "witchlevel.script", "--start map --seconds 3");
  ExpectShots(folder, {"witch-refused.png"});
  const auto report = ReadReport(folder / "report.txt");
  EXPECT_EQ(report.at("scene"), "CLevelMainLayer");
  // The report has no level entry when no battle is on screen, so this asks for the count; at()
  // would throw.
  EXPECT_EQ(report.count("level"), 0u);
  Store store(folder / "data");
  // The fill never saves an energy number, so 7 is what the game gives without one. A refused
  // level must leave it alone.
  EXPECT_EQ(datamanager::GetEnergyNum(), 7);
}

// Bool() runs every test twice, with false and true, and the lambda turns that into the name's
// ending, such as FromAFreshInstallToTheSecondLevel/Headless.
INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, ProgressE2eTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
