#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/filestoragebackend.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;
using engine::FileStorageBackend;
using Values = engine::StorageBackend::Values;

using testsupport::ReadFile;
using testsupport::WriteFile;

class FileStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(COVEN_TEST_OUTPUT_DIR) / "storage" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "settings.txt").string();
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(FileStorageTest, RoundTripKeepsEveryByteOfKeysAndValues) {
  const Values saved = {{"plain", "value"},
                        {"", "empty key"},
                        {"empty value", ""},
                        {"tab\tkey", "line\nbreak\r\\back\\slash\\t"},
                        {"a0NvaW5OYW1lAA__", "MAA_"}};
  ASSERT_TRUE(FileStorageBackend(path_).Save(saved));
  Values loaded;
  ASSERT_TRUE(FileStorageBackend(path_).Load(&loaded));
  EXPECT_EQ(loaded, saved);
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(FileStorageTest, MissingFileLoadsNothingAndMovesNothing) {
  Values loaded = {{"stale", "x"}};
  EXPECT_FALSE(FileStorageBackend(path_).Load(&loaded));
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(fs::exists(path_ + ".bad"));
}

TEST_F(FileStorageTest, SaveKeepsThePreviousFileAsBackup) {
  FileStorageBackend backend(path_);
  ASSERT_TRUE(backend.Save({{"k", "first"}}));
  const std::string first = ReadFile(path_);
  ASSERT_TRUE(backend.Save({{"k", "second"}}));
  EXPECT_EQ(ReadFile(path_ + ".bak"), first);
  Values loaded;
  ASSERT_TRUE(backend.Load(&loaded));
  EXPECT_EQ(loaded.at("k"), "second");
}

// A damaged file is moved aside unchanged and the backup (the file before the last save) is
// used; without a backup the settings start empty.
TEST_F(FileStorageTest, DamagedFileFallsBackAndIsKeptAside) {
  const Values old_values = {{"coins", "12"}};
  const Values new_values = {{"coins", "40"}, {"name", "abc"}};
  const std::string good = FileStorageBackend::Serialize(new_values);
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"truncated in the body", good.substr(0, good.size() / 2)},
      {"truncated before the end line's line feed", good.substr(0, good.size() - 1)},
      {"end line missing", good.substr(0, good.rfind("end "))},
      {"empty file", ""},
      {"garbage", std::string("\x7f"
                              "ELF\x02\x01\x01\0\0\0garbage",
                              17)},
      {"one flipped byte",
       [&] {
         std::string t = good;
         t[t.find("40")] = '9';
         return t;
       }()},
      {"wrong count",
       [&] {
         std::string t = good;
         t[t.rfind("end ") + 4] = '3';
         return t;
       }()},
      {"header only", "covenclash-settings 1\n"},
  };
  for (bool with_backup : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (with_backup ? ", with backup" : ", no backup"));
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      if (with_backup) WriteFile(path_ + ".bak", FileStorageBackend::Serialize(old_values));
      WriteFile(path_, c.text);

      Values loaded;
      EXPECT_EQ(FileStorageBackend(path_).Load(&loaded), with_backup);
      EXPECT_EQ(loaded, with_backup ? old_values : Values());
      EXPECT_FALSE(fs::exists(path_));
      EXPECT_EQ(ReadFile(path_ + ".bad"), c.text);
    }
  }
}

TEST_F(FileStorageTest, SecondDamagedFileDoesNotOverwriteTheFirst) {
  WriteFile(path_, "first garbage");
  Values loaded;
  FileStorageBackend(path_).Load(&loaded);
  WriteFile(path_, "second garbage");
  FileStorageBackend(path_).Load(&loaded);
  EXPECT_EQ(ReadFile(path_ + ".bad"), "first garbage");
  EXPECT_EQ(ReadFile(path_ + ".bad.1"), "second garbage");
}

TEST_F(FileStorageTest, UnwritableDirectoryReportsFailure) {
  FileStorageBackend backend((dir_ / "no such dir" / "settings.txt").string());
  EXPECT_FALSE(backend.Save({{"k", "v"}}));
}

}  // namespace
