/*
 * Checks the shared settings object, which holds values in memory and hands them to a storage
 * backend on Flush. The fixture installs a memory backend with one stored value before each test
 * and watches its save count and contents. The last test swaps in a file backend to go through the
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/filestoragebackend.h"
#include "engine/storage/memorystoragebackend.h"
#include "engine/storage/storedsettings.h"

namespace {

using engine::MemoryStorageBackend;
using engine::StoredSettings;

class StoredSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<MemoryStorageBackend>(
        MemoryStorageBackend::Values{{"kept", "from before"}});
    // Taken before the move, because the settings own the backend from then on. The pointer
    // dangles once another backend is set, so tests that swap backends must not use it afterwards.
    backend_ = backend.get();
    settings()->set_backend(std::move(backend));
  }
  // The settings object outlives the test, so this test's backend is taken out again.
  void TearDown() override { settings()->set_backend(nullptr); }

  static StoredSettings* settings() { return StoredSettings::SharedInstance(); }
  MemoryStorageBackend* backend_ = nullptr;
};

TEST_F(StoredSettingsTest, ReadsStoredValuesAndDefaults) {
  EXPECT_EQ(settings()->GetStringForKey("kept", "d"), "from before");
  EXPECT_EQ(settings()->GetStringForKey("missing", "d"), "d");
  // Asked after the read above, this shows that handing out a default does not store it.
  EXPECT_FALSE(settings()->HasKey("missing"));
}

TEST_F(StoredSettingsTest, FlushWritesOnlyChanges) {
  // With nothing to write, Flush still counts as a success.
  EXPECT_TRUE(settings()->Flush());
  EXPECT_EQ(backend_->save_count(), 0);

  settings()->SetStringForKey("new", "1");
  EXPECT_EQ(backend_->save_count(), 0);  // a write alone is not persistent yet
  EXPECT_TRUE(settings()->Flush());
  EXPECT_EQ(backend_->save_count(), 1);
  EXPECT_EQ(backend_->stored().at("new"), "1");
  EXPECT_EQ(backend_->stored().at("kept"), "from before");

  settings()->SetStringForKey("new", "1");  // unchanged value
  settings()->Flush();
  EXPECT_EQ(backend_->save_count(), 1);

  // Removing a key is a change too, so the next Flush saves.
  settings()->RemoveKey("kept");
  settings()->Flush();
  EXPECT_EQ(backend_->save_count(), 2);
  EXPECT_EQ(backend_->stored().count("kept"), 0u);
}

TEST_F(StoredSettingsTest, NewBackendDropsUnsavedValuesAndReadsItsOwn) {
  settings()->SetStringForKey("unsaved", "x");
  settings()->set_backend(
      std::make_unique<MemoryStorageBackend>(MemoryStorageBackend::Values{{"other", "y"}}));
  EXPECT_FALSE(settings()->HasKey("unsaved"));
  EXPECT_EQ(settings()->GetStringForKey("other", ""), "y");
}

TEST_F(StoredSettingsTest, FileBackedSettingsSurviveARestart) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(COVEN_TEST_OUTPUT_DIR) / "storage" / "restart";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string path = (dir / "settings.txt").string();

  settings()->set_backend(std::make_unique<engine::FileStorageBackend>(path));
  settings()->SetStringForKey("coins", "40");
  ASSERT_TRUE(settings()->Flush());
  // Stands for the restart: a new backend drops what is in memory, so "40" can come only from the
  // file. For the same reason the Flush before it is needed.
  settings()->set_backend(std::make_unique<engine::FileStorageBackend>(path));
  EXPECT_EQ(settings()->GetStringForKey("coins", "0"), "40");
}

}  // namespace
