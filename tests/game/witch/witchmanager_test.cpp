/*
 * Tests how the witch manager turns stored text into unlocked witches, skill levels and open
 * slots, and back again. The fixture gives each test an in-memory settings store and the game's
 * config tables, then clears this shared state afterwards. A test stores its values first and
 * calls InitWitches after that, since loading is what reads them. The stored form is
 * "flag_number", where the number packs seven skill levels.
 */
#include "witch/witchmanager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config.h"
#include "data/configencoding.h"
#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/storage/memorystoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "tests/support/files.h"
#include "witch/witch.h"

namespace {

// Active levels 0..2, then passive levels 0..3.
using Levels = std::vector<int>;

// Gives 3 active and 4 passive levels in one list, which is why an untouched witch compares equal
// to Levels(7, 0).
Levels LevelsOf(const Witch& w) {
  Levels levels;
  for (int k = 0; k < Witch::kActiveSkillCount; ++k) levels.push_back(w.GetActiveSkill(k));
  for (int i = 0; i < Witch::kPassiveSkillCount; ++i) levels.push_back(w.GetPassiveSkill(i));
  return levels;
}

std::vector<bool> SlotsOf(const Witch& w) {
  return {w.skill_unlocked(0), w.skill_unlocked(1), w.skill_unlocked(2)};
}

class WitchManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<engine::MemoryStorageBackend>();
    // The settings object takes ownership of the backend, so the raw pointer is kept before the
    // move; tests use it to read the save count.
    backend_ = backend.get();
    engine::StoredSettings::SharedInstance()->set_backend(std::move(backend));
    const std::string file =
        testsupport::ReadFile(std::string(COVEN_RESOURCES_DIR) + "/game_config_.xml");
    // A fatal failure here ends SetUp before manager_ is set, and the test body is then skipped.
    ASSERT_TRUE(config::LoadConfigFile(file.data(), file.size(), config::kConfigKey))
        << config::last_error();
    manager_ = WitchManager::SharedInstance();
  }
  void TearDown() override {
    // The manager, the tables and the settings are shared by the whole process, so whatever stays
    // behind would reach the next test.
    WitchManager::Reset();
    config::ClearTables();
    engine::StoredSettings::SharedInstance()->set_backend(nullptr);
  }

  static void Store(int witch, const std::string& text) {
    ReaderWriter::SaveStringToXML(datamanager::WitchKey(witch), text);
  }
  static std::string Stored(int witch) {
    // The default differs from any saved form, so a test can tell that nothing was written for a
    // witch.
    return ReaderWriter::LoadStringFromXML(datamanager::WitchKey(witch), "(none)");
  }

  engine::MemoryStorageBackend* backend_ = nullptr;
  WitchManager* manager_ = nullptr;
};

TEST_F(WitchManagerTest, RosterHoldsEveryWitchNumberInOrder) {
  for (int i = 0; i < WitchManager::kRosterSize; ++i) EXPECT_EQ(manager_->GetWitch(i)->id(), i);
  // A witch number from a damaged settings file gets the ice witch.
  EXPECT_EQ(manager_->GetWitch(6), manager_->GetWitch(0));
  // Comparing pointers shows that an out-of-range number gives the roster's own ice witch, not a
  // copy.
  EXPECT_EQ(manager_->GetWitch(-1), manager_->GetWitch(0));
}

TEST_F(WitchManagerTest, FreshInstallOpensOnlyTheIceWitchFirstSlot) {
  manager_->InitWitches();
  const Witch* ice = manager_->GetWitch(0);
  EXPECT_TRUE(ice->unlocked());
  EXPECT_EQ(SlotsOf(*ice), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(LevelsOf(*ice), Levels(7, 0));
  for (int i = 1; i < WitchManager::kPlayableWitches; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(manager_->GetWitch(i)->unlocked());
    EXPECT_EQ(SlotsOf(*manager_->GetWitch(i)), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(LevelsOf(*manager_->GetWitch(i)), Levels(7, 0));
  }
}

TEST_F(WitchManagerTest, SavedFormPacksFourBitsPerLevel) {
  Witch* w = manager_->GetWitch(2);
  // Seven different levels, so that two swapped fields would show up in the packed number.
  const int levels[7] = {1, 2, 3, 4, 5, 6, 7};
  for (int k = 0; k < 3; ++k) w->set_active_skill(k, levels[k]);
  for (int i = 0; i < 4; ++i) w->set_passive_skill(i, levels[3 + i]);
  w->set_unlocked(true);
  manager_->SaveFileForWitch(w);
  // From the lowest four bits up come passive levels 0 to 3 (4, 5, 6, 7), then active levels 0 to
  // 2 (1, 2, 3). Read from the top digit down, that is 0x3217654.
  EXPECT_EQ(Stored(2), "1_52524628");  // 0x3217654
  EXPECT_EQ(ReaderWriter::LoadIntegerFromXML(datamanager::TransformDataKey(2), -1),
            manager_->CalWitchCheckValue(2));
  // The unlocked flag adds 1 and the levels add 13 times their sum: 1+2+3+4+5+6+7 = 28, so the
  // value is 365.
  EXPECT_EQ(manager_->CalWitchCheckValue(2), 1 + 13 * 28);
  EXPECT_GT(backend_->save_count(), 0);

  // After the reset the levels have to come from the stored text, and the witch is fetched again
  // instead of being read through w.
  WitchManager::Reset();
  manager_->InitWitches();
  EXPECT_TRUE(manager_->GetWitch(2)->unlocked());
  EXPECT_EQ(LevelsOf(*manager_->GetWitch(2)), (Levels{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(SlotsOf(*manager_->GetWitch(2))[0], true);
}

TEST_F(WitchManagerTest, StoredValuesLoadOrAreRefused) {
  struct Case {
    std::string stored;
    bool unlocked;
    Levels levels;
  };
  const Levels kZero(7, 0);
  // 262144 is 4 << 16, level 4 in the field of active skill 0, and 8 is level 8 in the field of
  // passive skill 0. Both fit in four bits, so the refusal comes from the level limits and not
  // from the packing.
  for (const Case& c : {
           Case{"0_52524628", false, {1, 2, 3, 4, 5, 6, 7}},     // levels kept, still locked
           Case{"1_0", true, kZero}, Case{"2_0", false, kZero},  // only 1 unlocks
           // Refused texts leave the witch locked with all levels 0.
           Case{"abc", false, kZero}, Case{"1_", false, kZero}, Case{"_17", false, kZero},
           Case{"1_17x", false, kZero}, Case{"1_-5", false, kZero},
           Case{"1_99999999999", false, kZero},
           Case{"1_262144", false, kZero},  // active level 4: beyond the four levels
           Case{"1_8", false, kZero},       // passive level 8: beyond the eight levels
       }) {
    SCOPED_TRACE(c.stored);
    // Starting over for each text keeps the levels of the previous case from passing as loaded
    // ones.
    WitchManager::Reset();
    Store(3, c.stored);
    manager_->InitWitches();
    const Witch* w = manager_->GetWitch(3);
    EXPECT_EQ(w->unlocked(), c.unlocked);
    EXPECT_EQ(LevelsOf(*w), c.levels);
    // The first slot has no condition of its own here: it is open exactly when the witch is
    // unlocked.
    EXPECT_EQ(w->skill_unlocked(0), c.unlocked);
  }
}

TEST_F(WitchManagerTest, IceWitchIsUnlockedWhateverWasStored) {
  // The flag 0 is overruled for this witch, but her levels still load: the 4 sits in the lowest
  // field, passive skill 0.
  Store(0, "0_4");
  manager_->InitWitches();
  EXPECT_TRUE(manager_->GetWitch(0)->unlocked());
  EXPECT_TRUE(manager_->GetWitch(0)->skill_unlocked(0));
  EXPECT_EQ(manager_->GetWitch(0)->GetPassiveSkill(1), 0);
  EXPECT_EQ(manager_->GetWitch(0)->GetPassiveSkill(0), 4);
}

TEST_F(WitchManagerTest, ChestsOpenTheSecondAndThirdSlots) {
  // Every chest is reached at the highest level; witch 4 has no chests of her own.
  ReaderWriter::SaveIntegerToXML(datamanager::kMaxUnlockLevelKey, 49);
  // Witch 0 needs no entry, as she is unlocked without one.
  for (int i = 1; i < 5; ++i) Store(i, "1_0");
  manager_->InitWitches();
  for (int b = 0; b < 8; ++b) EXPECT_TRUE(config::GetBoxUnlock(b)) << b;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(SlotsOf(*manager_->GetWitch(i)), (std::vector<bool>{true, true, true})) << i;
  }
  EXPECT_EQ(SlotsOf(*manager_->GetWitch(4)), (std::vector<bool>{true, false, false}));
}

TEST_F(WitchManagerTest, UnlockingStartsFromLevelZeroOnceAndNeverForTheIceWitch) {
  Store(1, "0_52524628");
  manager_->InitWitches();
  // The count is taken after loading, so that only a save made by UnlockWitch(0) could change it.
  const int saves = backend_->save_count();
  manager_->UnlockWitch(0);
  EXPECT_EQ(backend_->save_count(), saves);
  EXPECT_EQ(Stored(0), "(none)");

  manager_->TryUnlockWitch(1);
  Witch* w = manager_->GetWitch(1);
  EXPECT_TRUE(w->unlocked());
  // The levels 1 to 7 stored while she was locked are dropped on unlocking, and the zeros are
  // saved at once.
  EXPECT_EQ(LevelsOf(*w), Levels(7, 0));
  EXPECT_EQ(Stored(1), "1_0");

  manager_->UpdatePassiveSkill(w, 2, 5);
  manager_->TryUnlockWitch(1);  // already unlocked: the upgrade stays
  // Passive skill 2 has its field at bit 8, and 5 << 8 is 1280.
  EXPECT_EQ(Stored(1), "1_1280");
  manager_->UpdateActiveSkill(w, 1, 2);
  // Active skill 1 has its field at bit 20; the passive level saved before must survive beside it.
  EXPECT_EQ(Stored(1), "1_" + std::to_string((2 << 20) + (5 << 8)));
  manager_->UpdateUnlockSkill(w, 2);
  EXPECT_TRUE(w->skill_unlocked(2));
}

TEST_F(WitchManagerTest, OpponentWitchesComeFromTheLevelTables) {
  struct Case {
    int level;
    int id;
    bool slots_open;
    std::vector<int> active;
  };
  // Level 0 gives witch 5 with all slots closed; the later levels give witches 1 to 4 with open
  // slots and active levels that grow up to 2.
  for (const Case& c :
       {Case{0, 5, false, {0, 0, 0}}, Case{14, 1, true, {0, 0, 0}}, Case{29, 2, true, {1, 1, 0}},
        Case{41, 3, true, {1, 2, 1}}, Case{49, 4, true, {2, 2, 2}}}) {
    SCOPED_TRACE(c.level);
    Witch* w = manager_->GetAIWitch(0, c.level);
    EXPECT_EQ(w->id(), c.id);
    EXPECT_NE(w, manager_->GetWitch(c.id));  // a witch of her own, not the roster's
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(w->skill_unlocked(k), c.slots_open);
      EXPECT_EQ(w->GetActiveSkill(k), c.active[k]);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->GetPassiveSkill(i), 0);
    // The caller has to release the opponent witch, unlike the roster's witches, which the tests
    // never release.
    w->Release();
  }
}

}  // namespace
