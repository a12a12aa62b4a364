/*
 * Saves, damages and reloads a settings file on the real disk to check which data
 * FileStorageBackend brings back. The tests watch the files beside it: ".tmp" is a save in
 * progress, ".bak" the file before the last save and ".bad" a damaged file set aside. When the
 * file is damaged, Load turns to a complete ".tmp" that is not older, then to the backup, and
 * otherwise reports failure with no values. Reading through a newly made backend shows that the
 * values come from the disk and not from memory.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    // The folder carries the running test's name, so tests do not see each other's files. It is
    // emptied first, because a ".bak" or ".bad" from an earlier run would change what Load and
    // Save do.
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
  // These strings hold the characters a line-based text format must escape. The last part of the
  // tab key's value is a backslash followed by the letter t, two characters that must not come
  // back as a tab.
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
  // Filled beforehand to show that a failed Load empties the result instead of leaving old values
  // in it.
  Values loaded = {{"stale", "x"}};
  EXPECT_FALSE(FileStorageBackend(path_).Load(&loaded));
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(fs::exists(path_ + ".bad"));
}

TEST_F(FileStorageTest, SaveKeepsThePreviousFileAsBackup) {
  FileStorageBackend backend(path_);
  ASSERT_TRUE(backend.Save({{"k", "first"}}));
  // The file is compared byte for byte with the later backup, so the test does not depend on the
  // format.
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
  // The garbage text gives its length, 1 + 3 + 3 + 3 + 7 = 17, because the zero bytes in it would
  // otherwise end the string early. Its literal is split after \x7f since the E that follows is a
  // hex digit and would join the escape.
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
         // Turns 40 into 90, a value just as long and just as plausible, so neither the size nor
         // the shape of the file gives the damage away.
         t[t.find("40")] = '9';
         return t;
       }()},
      {"wrong count",
       [&] {
         std::string t = good;
         // Overwrites the digit after "end " with 3, while the file holds two entries.
         t[t.rfind("end ") + 4] = '3';
         return t;
       }()},
      {"header only", "covenclash-settings 1\n"},
  };
  for (bool with_backup : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (with_backup ? ", with backup" : ", no backup"));
      // Each case needs an empty folder: a ".bad" left by the case before would send this one's
      // damaged file to another name.
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      if (with_backup) WriteFile(path_ + ".bak", FileStorageBackend::Serialize(old_values));
      WriteFile(path_, c.text);

      Values loaded;
      EXPECT_EQ(FileStorageBackend(path_).Load(&loaded), with_backup);
      EXPECT_EQ(loaded, with_backup ? old_values : Values());
      // Falling back to the backup does not put a file back in place; only the next save would do
      // that.
      EXPECT_FALSE(fs::exists(path_));
      EXPECT_EQ(ReadFile(path_ + ".bad"), c.text);
    }
  }
}

// Sets a file's modification time, in seconds of the epoch.
void SetModified(const std::string& path, time_t seconds) {
  // Access and modification time are both set, with zero nanoseconds, so two files given the same
  // second compare as exactly equal.
  const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  // A failed assertion here returns from this helper only; the calling test carries on.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A save stopped after writing its temporary file and before renaming it, then the file damaged:
// the temporary file is the newest progress when it is complete and no older than the damage.
TEST_F(FileStorageTest, ACompleteUnfinishedSaveIsTakenForADamagedFile) {
  const Values backup = {{"level", "1"}}, unfinished = {{"level", "3"}};
  const std::string complete = FileStorageBackend::Serialize(unfinished);
  struct Case {
    const char* what;
    std::string temporary;
    time_t temporary_time;
    // Held by reference so that its address tells, after loading, whether the unfinished save or
    // the backup was expected.
    const Values& expected;
  };
  // The damaged file is dated 1000. A temporary file from 1000 is still accepted, one from 999 is
  // too old, and the last case is newer but lacks its final 3 bytes, so the backup wins.
  const Case cases[] = {
      {"complete and newer", complete, 2000, unfinished},
      {"complete, same time", complete, 1000, unfinished},
      {"complete but older", complete, 999, backup},
      {"cut short", complete.substr(0, complete.size() - 3), 2000, backup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteFile(path_ + ".bak", FileStorageBackend::Serialize(backup));
    WriteFile(path_, "damaged");
    WriteFile(path_ + ".tmp", c.temporary);
    // The times are set after all files are written, because writing would stamp them with the
    // current time.
    SetModified(path_, 1000);
    SetModified(path_ + ".tmp", c.temporary_time);

    Values loaded;
    EXPECT_TRUE(FileStorageBackend(path_).Load(&loaded));
    EXPECT_EQ(loaded, c.expected);
    EXPECT_EQ(ReadFile(path_ + ".bad"), "damaged");
    // What was taken is the file from now on.
    if (&c.expected == &unfinished) {
      // The temporary file has taken the settings file's place, as if the stopped save had
      // finished.
      EXPECT_EQ(ReadFile(path_), complete);
      EXPECT_FALSE(fs::exists(path_ + ".tmp"));
    }
  }
  // A good file is read whatever temporary file lies beside it.
  ASSERT_TRUE(FileStorageBackend(path_).Save(backup));
  // This one is complete and written after the save, yet it must not win, since the file itself is
  // good.
  WriteFile(path_ + ".tmp", complete);
  Values loaded;
  ASSERT_TRUE(FileStorageBackend(path_).Load(&loaded));
  EXPECT_EQ(loaded, backup);
}

// What a stopped save leaves at the backup step: a stray link under the backup's temporary name,
// or the backup and the file being one file. The next save keeps the right backup.
TEST_F(FileStorageTest, SaveAfterAStoppedBackupStepKeepsThePreviousFile) {
  FileStorageBackend backend(path_);
  ASSERT_TRUE(backend.Save({{"k", "first"}}));
  const std::string first = ReadFile(path_);
  // The content is deliberately not a settings file: if the next save took it for the backup, the
  // comparison below would show it.
  WriteFile(path_ + ".bak.tmp", "stray");
  ASSERT_TRUE(backend.Save({{"k", "second"}}));
  EXPECT_EQ(ReadFile(path_ + ".bak"), first);
  const std::string second = ReadFile(path_);

  fs::remove(path_ + ".bak");
  // Now both names lead to the same data on disk. A save that wrote into the file in place would
  // change the backup with it, and ".bak" would hold "third" instead of "second".
  fs::create_hard_link(path_, path_ + ".bak");
  ASSERT_TRUE(backend.Save({{"k", "third"}}));
  EXPECT_EQ(ReadFile(path_ + ".bak"), second);
  EXPECT_FALSE(fs::exists(path_ + ".bak.tmp"));
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(FileStorageTest, SecondDamagedFileDoesNotOverwriteTheFirst) {
  WriteFile(path_, "first garbage");
  Values loaded;
  // With no backup there is nothing to load, so the result is ignored; only the moving aside
  // matters.
  FileStorageBackend(path_).Load(&loaded);
  WriteFile(path_, "second garbage");
  FileStorageBackend(path_).Load(&loaded);
  EXPECT_EQ(ReadFile(path_ + ".bad"), "first garbage");
  // The name ".bad" is taken, so the second file gets a number and the first stays as it was.
  EXPECT_EQ(ReadFile(path_ + ".bad.1"), "second garbage");
}

TEST_F(FileStorageTest, UnwritableDirectoryReportsFailure) {
  // The missing folder is not created by Save, which returns false.
  FileStorageBackend backend((dir_ / "no such dir" / "settings.txt").string());
  EXPECT_FALSE(backend.Save({{"k", "v"}}));
}

}  // namespace
