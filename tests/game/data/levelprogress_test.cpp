/*
 * Checks what a won level changes in the saved progress, with the shipped configuration loaded and
 * the settings kept in memory. SaveLevelProgress takes a level counted from 0 and a difficulty,
 * and returns the number of a witch won or -1. The tests then read back stars, total, highest open
 * level and selected witch, one win building on the state left by the last.
 */
#include <gtest/gtest.h>

#include "data/config.h"
#include "data/configencoding.h"
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/core/services.h"
#include "engine/storage/memorystoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "tests/support/files.h"

namespace {

class LevelProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string file = testsupport::ReadFile(COVEN_RESOURCES_DIR "/game_config_.xml");
    // A fatal failure in SetUp keeps the test body from running, so no test works on empty tables.
    ASSERT_TRUE(config::LoadConfigFile(file.data(), file.size(), config::kConfigKey));
    engine::StoredSettings::SharedInstance()->set_backend(
        std::make_unique<engine::MemoryStorageBackend>());
  }
  void TearDown() override { engine::Services::ResetAll(); }
};

TEST_F(LevelProgressTest, WinsKeepTheBestStarsAndOpenTheNextLevel) {
  struct Step {
    int level, difficulty;
    int stars, total, max_unlock;
  };
  // Each row gives the state after its win, on top of the rows before. A win is worth difficulty +
  // 1 stars and only the gain is added: raising level 0 from 1 to 3 brings the total to 3, and 2
  // stars for level 1 bring it to 5.
  const Step steps[] = {
      {0, 0, 1, 1, 1},  // first win of level 1
      {0, 0, 1, 1, 1},  // the same difficulty again changes nothing
      {0, 2, 3, 3, 1},  // a harder win raises the stars
      {0, 1, 3, 3, 1},  // an easier one keeps them
      {1, 1, 2, 5, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "level " << s.level << " difficulty " << s.difficulty);
    datamanager::SaveIsMaxLevelUnlock(true);
    EXPECT_EQ(datamanager::SaveLevelProgress(s.level, s.difficulty, false), -1);
    EXPECT_EQ(datamanager::GetLevelStars(s.level), s.stars);
    EXPECT_EQ(datamanager::GetTotalStars(), s.total);
    EXPECT_EQ(datamanager::GetMaxUnlockLevel(), s.max_unlock);
  }
  EXPECT_FALSE(datamanager::GetIsMaxLevelUnlock());  // the next level is to be shown opening
}

TEST_F(LevelProgressTest, AWitchLevelWinsHerOnceAndTheFinalLevelRecordsNothing) {
  datamanager::SaveMaxUnlockLevel(14);
  EXPECT_EQ(datamanager::SaveLevelProgress(14, 0, false), 1);  // level 15: witch number 1
  EXPECT_EQ(datamanager::GetUnlockWitch(), 1);
  EXPECT_EQ(datamanager::GetCurrentSelectWitch(), 1);
  // A witch level gives the witch and opens the next level but records no stars.
  EXPECT_EQ(datamanager::GetLevelStars(14), 0);
  EXPECT_EQ(datamanager::GetMaxUnlockLevel(), 15);

  // Takes the award back, so that a second one would show. With the last argument true the same
  // win brings no witch.
  datamanager::SaveUnlockWitch(-1);
  datamanager::SaveCurrentSelectWitch(0);
  EXPECT_EQ(datamanager::SaveLevelProgress(14, 0, true), -1);
  EXPECT_EQ(datamanager::GetUnlockWitch(), -1);
  EXPECT_EQ(datamanager::GetCurrentSelectWitch(), 0);

  datamanager::SaveMaxUnlockLevel(49);
  EXPECT_EQ(datamanager::SaveLevelProgress(49, 2, false), -1);
  // Level 49 is the last, so winning it must not open a level 50.
  EXPECT_EQ(datamanager::GetMaxUnlockLevel(), 49);
  EXPECT_EQ(datamanager::GetUnlockWitch(), -1);
}

}  // namespace
