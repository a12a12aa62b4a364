/*
 * Checks how the configuration is loaded from the shipped asset by way of a copy in the writable
 * directory. The fixture gives each test empty asset and data directories, Ship places the asset,
 * and loadXMlToConfig then has to make, keep, replace or refuse files before the tables are
 * filled. ConfigWithKnife marks a file with one number, so Knife tells which file the loaded
 * values came from.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/config.h"
#include "data/configencoding.h"
#include "engine/platform/headless/harness.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;
using testsupport::WriteFile;

// The shipped configuration file with the first witch's level-0 knife damage set to `knife`.
std::string ConfigWithKnife(int knife) {
  std::string file = ReadFile(fs::path(COVEN_RESOURCES_DIR) / "game_config_.xml");
  std::string inner;
  EXPECT_TRUE(config::DecodeConfigFile(file.data(), file.size(), config::kConfigKey, &inner));
  // find takes the first match in the document, so which entry is changed depends on this text not
  // occurring earlier. Both attributes are matched to make it more specific.
  const std::string from = "level_1=\"20\" level_2=\"24\"";
  size_t at = inner.find(from);
  // A function that returns a value cannot use the ASSERT macros. If the text is missing, the
  // failure is recorded here and replace then throws out_of_range.
  EXPECT_NE(at, std::string::npos);
  inner.replace(at, from.size(), "level_1=\"" + std::to_string(knife) + "\" level_2=\"24\"");
  return config::BuildConfigFile(inner, config::kConfigKey);
}

class ConfigFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(COVEN_TEST_OUTPUT_DIR) / "configfiles" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run would count as an existing copy, so the tree is emptied before
    // the harness gets its paths.
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets");
    fs::create_directories(root_ / "data");
    engine::HeadlessHarness::Options options;
    options.asset_root = (root_ / "assets").string();
    options.writable_path = (root_ / "data").string();
    harness_ = std::make_unique<engine::HeadlessHarness>(options);
  }

  void Ship(const std::string& file) { WriteFile(root_ / "assets" / "game_config_.xml", file); }
  fs::path Copy() const { return root_ / "data" / "game_config_.xml"; }
  // Reads the loaded tables, not a file, so it changes only through a load.
  int Knife() const { return config::GetPassiveForceValue(0, 0, 0); }

  fs::path root_;
  std::unique_ptr<engine::HeadlessHarness> harness_;
};

TEST_F(ConfigFilesTest, TheWritableCopyFollowsTheShippedFile) {
  Ship(ConfigWithKnife(20));
  ASSERT_TRUE(config::loadXMlToConfig()) << config::last_error();
  EXPECT_EQ(Knife(), 20);
  EXPECT_EQ(ReadFile(Copy()), ConfigWithKnife(20));
  // The load above has already made the copy, and a copy request for an existing target reports
  // false.
  EXPECT_FALSE(config::CopyAsserFileToWriteabl("game_config_.xml", "game_config_.xml"));

  // Unchanged shipped file: a changed copy is what is read.
  WriteFile(Copy(), ConfigWithKnife(21));
  // The asset still says 20 while the copy says 21. An update must thus be recognised by a change
  // of the shipped file since an earlier load, not by a difference between the two files.
  ASSERT_TRUE(config::loadXMlToConfig()) << config::last_error();
  EXPECT_EQ(Knife(), 21);

  // A removed copy is made again.
  fs::remove(Copy());
  ASSERT_TRUE(config::loadXMlToConfig()) << config::last_error();
  EXPECT_EQ(ReadFile(Copy()), ConfigWithKnife(20));

  // A new shipped file (an update of the game) replaces the copy.
  Ship(ConfigWithKnife(22));
  ASSERT_TRUE(config::loadXMlToConfig()) << config::last_error();
  EXPECT_EQ(Knife(), 22);
  EXPECT_EQ(ReadFile(Copy()), ConfigWithKnife(22));
}

TEST_F(ConfigFilesTest, ADamagedCopyIsReplacedByTheShippedFile) {
  Ship(ConfigWithKnife(20));
  ASSERT_TRUE(config::loadXMlToConfig());
  // Cut short, and nested deep enough to exhaust the stack behind a quote in the root's name.
  std::string deep = "<xml\"><Value Val=\"x\"/>";
  // With 100000 open elements, a loader that recursed into each level would crash the whole test
  // program instead of failing one check.
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  for (int i = 0; i < 100000; ++i) deep += "</a>";
  deep += "</xml\">";
  // The list is built once before the loop, so the shortened text is taken from the copy while it
  // is still intact. The second text is then written over the file repaired in the first pass.
  for (const std::string& damaged : {ReadFile(Copy()).substr(0, 500), deep}) {
    WriteFile(Copy(), damaged);
    ASSERT_TRUE(config::loadXMlToConfig()) << config::last_error();
    EXPECT_EQ(Knife(), 20);
    EXPECT_EQ(ReadFile(Copy()), ConfigWithKnife(20));
  }
}

TEST_F(ConfigFilesTest, MissingOrDamagedShippedFilesAreRefused) {
  EXPECT_FALSE(config::loadXMlToConfig());
  EXPECT_NE(config::last_error().find("game_config_.xml is missing"), std::string::npos);

  const std::string good = ConfigWithKnife(20);
  struct Case {
    std::string file;
    const char* message;
  };
  // The cases fail at different points: the cut file is not a complete outer document, the second
  // decodes but lacks the first element looked up, and the third was encoded with another key.
  const Case cases[] = {
      {good.substr(0, good.size() / 3), "not XML"},
      {config::BuildConfigFile("<xml/>", config::kConfigKey), "element \"ActiveUpgradeCost\""},
      {config::BuildConfigFile("<xml/>", "a different key here"), "wrong key?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Clears whatever the previous case left, so the result depends on the shipped file alone.
    fs::remove_all(root_ / "data");
    fs::create_directories(root_ / "data");
    Ship(c.file);
    EXPECT_FALSE(config::loadXMlToConfig());
    EXPECT_NE(config::last_error().find(c.message), std::string::npos) << config::last_error();
    // Tests run earlier in the same process may have loaded 20, so 0 shows that a refused load
    // leaves no old or partial values behind.
    EXPECT_EQ(Knife(), 0);
  }
}

TEST_F(ConfigFilesTest, FileChecksInTheWritableDirectory) {
  EXPECT_FALSE(config::IsFileExist(nullptr));
  EXPECT_FALSE(config::IsFileExist("note.txt"));
  WriteFile(root_ / "data" / "note.txt", "x");
  EXPECT_TRUE(config::IsFileExist("note.txt"));
  WriteFile(root_ / "assets" / "tip.txt", "shipped");
  // The first name is the target in the writable directory, the second the asset to copy.
  EXPECT_TRUE(config::CopyAsserFileToWriteabl("tip_copy.txt", "tip.txt"));
  EXPECT_EQ(ReadFile(root_ / "data" / "tip_copy.txt"), "shipped");
  EXPECT_FALSE(config::CopyAsserFileToWriteabl("tip_copy.txt", "tip.txt"));
}

}  // namespace
