/*
 * Checks the saved player state: coins, energy, stars, unlocked levels and the daily sign-in
 * history. The fixture keeps the stored settings in memory, fixes the clock and seeds the random
 * generator, so dates and refill times repeat exactly. Tests prime values through ReaderWriter or
 * the datamanager setters, act, and then compare getters, stored texts and the number of flushes.
 * The energy countdown also keeps its remaining seconds in a static of CLevelData, which a test
 * with several cases has to reset itself.
 */
#include "data/datamanager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdlib>

#include "data/readerwriter.h"
#include "engine/base/random.h"
#include "engine/core/clock.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/services.h"
#include "engine/storage/memorystoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "util/timeutil.h"

namespace {

using datamanager::SignManager;
using engine::MemoryStorageBackend;

constexpr double kSomeNoon = 1766491200;  // 23 December 2025, 12:00 UTC

class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<MemoryStorageBackend>();
    // The pointer is taken before ownership moves to the settings; it lets tests look at the
    // stored texts and count flushes while this backend is installed.
    backend_ = backend.get();
    engine::StoredSettings::SharedInstance()->set_backend(std::move(backend));
    engine::Clock::SetFixedTime(kSomeNoon);
    engine::Random::Seed(7);
  }
  void TearDown() override { engine::Services::ResetAll(); }

  int saves() const { return backend_->save_count(); }
  MemoryStorageBackend* backend_ = nullptr;
};

TEST_F(DataManagerTest, FreshInstall) {
  datamanager::DoInit();
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 0);
  // The second number is the check value, one less than the coins: 0 gives -1, and 40 gives 39 in
  // a later test.
  EXPECT_EQ(datamanager::CoinManager::coin_num_.second, -1);
  EXPECT_EQ(datamanager::GetEnergyNum(), 7);
  EXPECT_EQ(datamanager::GetMaxUnlockLevel(), 0);
  EXPECT_EQ(datamanager::GetCurrentSelectWitch(), 0);
  EXPECT_EQ(datamanager::GetTotalStars(), 0);
  EXPECT_EQ(datamanager::GetLevelStars(0), 0);
  EXPECT_EQ(datamanager::GetUnlockWitch(), -1);
  EXPECT_EQ(datamanager::GetEnterGameTimes(), 0);
  EXPECT_FALSE(datamanager::GetIsMaxLevelUnlock());
  EXPECT_FALSE(datamanager::GetIsShowNextDifTip());
  EXPECT_FALSE(datamanager::GetIsShowEndAnim());
  EXPECT_TRUE(datamanager::FirstGameManager::IsFirstStart());
  EXPECT_TRUE(datamanager::FirstGameManager::IsSecondStart());
  EXPECT_EQ(SignManager::sign_index(), 1);
  EXPECT_TRUE(SignManager::IsFirstTimeToday());
  EXPECT_FALSE(SignManager::IsFirstTimeToday());  // only the first caller sees it

  const std::string name = datamanager::UserManager::GetTheUserName();
  ASSERT_EQ(name.size(), 6u);
  // islower is defined only for unsigned char values and EOF, hence the cast.
  EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[0])));
  for (char c : name) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(c));
  EXPECT_EQ(ReaderWriter::LoadStringFromXML("kUserNameKey", "abc"), name);

  engine::Clock::Date today = engine::Clock::LocalDate();
  // The history holds five days, oldest first, with today last. The default entries use year 0 and
  // every second day, so no two of them are consecutive and a fresh install has a streak of 1.
  const std::string history = ReaderWriter::LoadStringFromXML("kSignInKey", "");
  EXPECT_EQ(history,
            "0_2|0_4|0_6|0_8|" + std::to_string(today.year) + "_" + std::to_string(today.yearday));

  // A second start on the same day changes nothing and keeps the name.
  int saves_before = saves();
  datamanager::DoInit();
  EXPECT_FALSE(SignManager::IsFirstTimeToday());
  EXPECT_EQ(ReaderWriter::LoadStringFromXML("kSignInKey", ""), history);
  EXPECT_EQ(datamanager::UserManager::GetTheUserName(), name);
  EXPECT_EQ(saves(), saves_before);
}

TEST(SignManagerTest, StreaksAcrossDaysAndYears) {
  struct Case {
    const char* what;
    // The days run from oldest to newest. The second number counts from 0, so 31 December is 364
    // in a common year and 365 in a leap year.
    SignManager::SignDay days[5];
    int streak;
  };
  // The streak is counted back from the newest day to the first gap. For 5, 11, 12, 13, 14 there
  // are three links of one day, and 11 after 5 ends the run, which gives 4. For 10, 11, 13, 14, 20
  // the first step back is already a gap, so the earlier pairs do not matter. The last row would
  // overflow if years or days were simply subtracted as ints.
  const Case cases[] = {
      {"default history", {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}}, 1},
      {"31 Dec 2015 then 1 Jan 2016", {{0, 0}, {0, 2}, {0, 4}, {2015, 364}, {2016, 0}}, 2},
      {"30 Dec 2016 (leap year) then 1 Jan 2017",
       {{0, 0}, {0, 2}, {0, 4}, {2016, 364}, {2017, 0}},
       1},
      {"31 Dec 2016 then 1 Jan 2017", {{0, 0}, {0, 2}, {0, 4}, {2016, 365}, {2017, 0}}, 2},
      {"two years apart", {{0, 0}, {0, 2}, {0, 4}, {2014, 364}, {2016, 0}}, 1},
      {"five consecutive days", {{2020, 10}, {2020, 11}, {2020, 12}, {2020, 13}, {2020, 14}}, 5},
      {"a gap before the last three",
       {{2020, 5}, {2020, 11}, {2020, 12}, {2020, 13}, {2020, 14}},
       4},
      {"a broken run counts from the newest",
       {{2020, 10}, {2020, 11}, {2020, 13}, {2020, 14}, {2020, 20}},
       1},
      {"damaged numbers at the ends of the int range",
       {{0, 0}, {0, 2}, {INT_MAX, 0}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SignManager::GetSignNum(c.days), c.streak);
  }
}

TEST_F(DataManagerTest, SixConsecutiveStartsStillGiveFive) {
  for (int day = 0; day < 6; ++day) {
    datamanager::SignManager::DoInit();
    // On the sixth start the oldest day has left the five-entry history, so the streak stays at 5.
    EXPECT_EQ(SignManager::sign_index(), day < 5 ? day + 1 : 5) << "start " << day + 1;
    EXPECT_TRUE(SignManager::IsFirstTimeToday());
    engine::Clock::Advance(24 * 3600);
  }
}

TEST_F(DataManagerTest, DamagedSignInHistoryKeepsDefaultNumbers) {
  // Two entries instead of five, the second without numbers. Adding today shifts the history by
  // one and drops its first entry, so the result must be the same text as after a fresh install.
  ReaderWriter::SaveStringToXML("kSignInKey", "2020_5|garbage");
  SignManager::DoInit();
  engine::Clock::Date today = engine::Clock::LocalDate();
  EXPECT_EQ(ReaderWriter::LoadStringFromXML("kSignInKey", ""),
            "0_2|0_4|0_6|0_8|" + std::to_string(today.year) + "_" + std::to_string(today.yearday));
}

TEST_F(DataManagerTest, DiamondsAreStoredWithTheirCheckValueAndAnnounced) {
  int posts = 0;
  // The observer is in place before DoInit, so the count of 3 below also shows that DoInit itself
  // posts nothing.
  engine::NotificationCenter::SharedInstance()->AddObserver(
      this, [&](uintptr_t) { ++posts; }, "kDiamondChangeName");
  datamanager::DoInit();
  // Counted from after DoInit, so that only the three coin changes enter the difference; each has
  // to flush once.
  int saves_before = saves();
  datamanager::CoinManager::AddCoinNum(25);
  datamanager::CoinManager::SubCoinNum(5);
  datamanager::CoinManager::SaveCoinNum(40);
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 40);
  EXPECT_EQ(datamanager::CoinManager::coin_num_.second, 39);
  EXPECT_EQ(posts, 3);
  EXPECT_EQ(saves() - saves_before, 3);
  // The literal is the encoded form of kCoinName. Looking it up in the backend checks the stored
  // text itself and not what a getter returns.
  EXPECT_EQ(ReaderWriter::Decode(backend_->stored().at("a0NvaW5OYW1lAA__")), "40");
  // Kept for comparison: HasPresentDiamond has to change the check number and store the new one,
  // so kDMTotalKey must agree with get_check_num both before and after it.
  const int with_flag = datamanager::get_check_num();
  EXPECT_EQ(ReaderWriter::LoadIntegerFromXML("kDMTotalKey", 0), with_flag);

  datamanager::FirstGameManager::HasPresentDiamond();
  EXPECT_TRUE(datamanager::FirstGameManager::IsFirstStart());  // the run's flag stays
  EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML("kIsFirstKey", true));
  EXPECT_NE(datamanager::get_check_num(), with_flag);
  EXPECT_EQ(ReaderWriter::LoadIntegerFromXML("kDMTotalKey", 0), datamanager::get_check_num());

  datamanager::FirstGameManager::SetIsSecondStart(false);
  // The stored flag reaches the run's flag only with this call, which is why IsFirstStart was
  // still true above and is false now.
  datamanager::FirstGameManager::DoInit();
  EXPECT_FALSE(datamanager::FirstGameManager::IsFirstStart());
  EXPECT_FALSE(datamanager::FirstGameManager::IsSecondStart());
}

TEST_F(DataManagerTest, DamagedStoredCountsWrapInsteadOfOverflowing) {
  // Written as text to place the ends of the int range in the settings before DoInit reads them.
  ReaderWriter::SaveStringToXML("kCoinName", "-2147483648");
  ReaderWriter::SaveStringToXML("TotalStarsNum", "2147483647");
  ReaderWriter::SaveStringToXML("EnterGame", "2147483647");
  datamanager::DoInit();
  // The check value is one less than the coins, and one less than the smallest int wraps to the
  // largest. Spending one coin below wraps the count in the same way.
  EXPECT_EQ(datamanager::CoinManager::coin_num_.second, 2147483647);
  datamanager::CoinManager::SubCoinNum(1);
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), 2147483647);
  datamanager::CoinManager::SaveCoinNum(-5);
  EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), -5);
  datamanager::SaveLevelStars(0, 1);
  // Level 0 had no stars, so one star is added to the largest int and the total wraps to the
  // smallest. That value is written as a difference because 2147483648 does not fit an int and its
  // negation would have a wider type.
  EXPECT_EQ(datamanager::GetTotalStars(), -2147483647 - 1);
  datamanager::SaveEnterGameTimes();
  EXPECT_EQ(datamanager::GetEnterGameTimes(), -2147483647 - 1);
}

TEST_F(DataManagerTest, EnergyAddingAndSpending) {
  struct Case {
    int start, add, expected;
  };
  // Adding stops at the full 7, so 6 + 3 gives 7, but there is no lower limit: 0 - 1 is stored as
  // -1.
  for (const Case& c : {Case{6, 3, 7}, Case{0, -1, -1}, Case{7, 1, 7}, Case{2, 2, 4}}) {
    ReaderWriter::SaveIntegerToXML("TotalEnergyNum", c.start);
    datamanager::AddEnergyNum(c.add);
    EXPECT_EQ(datamanager::GetEnergyNum(), c.expected) << c.start << " + " << c.add;
  }
  ReaderWriter::SaveIntegerToXML("TotalEnergyNum", 7);
  datamanager::SpendEnergyUnit();  // first drop below full: the refill period starts
  EXPECT_EQ(datamanager::GetEnergyNum(), 6);
  EXPECT_EQ(datamanager::GetEnergyBeginTime(), static_cast<int>(kSomeNoon));
  engine::Clock::Advance(100);
  datamanager::SpendEnergyUnit();  // further spending does not restart it
  EXPECT_EQ(datamanager::GetEnergyNum(), 5);
  // The start is still noon although 100 seconds have passed, so the time already waited for the
  // next unit is not lost.
  EXPECT_EQ(datamanager::GetEnergyBeginTime(), static_cast<int>(kSomeNoon));
}

TEST_F(DataManagerTest, EnergyCreditedOnMapEntry) {
  struct Case {
    const char* what;
    int energy;
    double begin_offset;  // refill period's start relative to now, seconds
    int expected_energy;
    bool countdown;
    int remaining;
    bool restarted;  // the period's start moved to now
  };
  // One unit is credited for each full 600 seconds. 1500 seconds give 2 units and leave 300 until
  // the next, so 3 becomes 5; 540 seconds give none and leave 60. A year gives 52560 units, cut to
  // 7, also from -1. With full energy there is no countdown and the remaining time reads 600. A
  // start in the future credits nothing and begins a new period.
  const Case cases[] = {
      {"25 minutes with 5 units", 5, -1500, 7, false, 600, true},
      {"25 minutes with 3 units", 3, -1500, 5, true, 300, true},
      {"9 minutes with 3 units", 3, -540, 3, true, 60, false},
      {"full energy is left alone", 7, -6000, 7, false, 600, false},
      {"clock set back an hour", 3, 3600, 3, true, 600, true},
      {"a year away", 0, -365.0 * 24 * 3600, 7, false, 600, true},
      {"a year away from below zero", -1, -365.0 * 24 * 3600, 7, false, 600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The remaining time is static and would otherwise carry over from the previous case.
    datamanager::CLevelData::Reset();
    ReaderWriter::SaveIntegerToXML("TotalEnergyNum", c.energy);
    ReaderWriter::SaveIntegerToXML("EnergyBeginTimeName",
                                   static_cast<int>(kSomeNoon + c.begin_offset));
    EXPECT_EQ(datamanager::CreditEnergy(), c.countdown);
    EXPECT_EQ(datamanager::GetEnergyNum(), c.expected_energy);
    EXPECT_EQ(datamanager::CLevelData::m_nRemainingTime, c.remaining);
    // No case starts with an offset of 0, so a start equal to now can only come from CreditEnergy
    // moving it.
    EXPECT_EQ(datamanager::GetEnergyBeginTime() == static_cast<int>(kSomeNoon), c.restarted);
  }
  // What the map's countdown shows for "25 minutes with 3 units".
  EXPECT_EQ(TimeUtil::ConvertToStrFromSecond(300), "05:00");
}

TEST_F(DataManagerTest, CountdownCreditsAUnitEveryPeriodUntilFull) {
  ReaderWriter::SaveIntegerToXML("TotalEnergyNum", 5);
  // The first tick leaves 1. The second reaches 0, which credits a unit and sets the next 600
  // seconds.
  datamanager::CLevelData::m_nRemainingTime = 2;
  EXPECT_TRUE(datamanager::TickEnergyCountdown());
  EXPECT_EQ(datamanager::CLevelData::m_nRemainingTime, 1);
  EXPECT_TRUE(datamanager::TickEnergyCountdown());
  EXPECT_EQ(datamanager::GetEnergyNum(), 6);
  EXPECT_EQ(datamanager::CLevelData::m_nRemainingTime, 600);
  // These ticks bring 600 down to 1. The next one credits the seventh unit and returns false,
  // because at full energy the countdown ends.
  for (int i = 0; i < 599; ++i) ASSERT_TRUE(datamanager::TickEnergyCountdown());
  EXPECT_FALSE(datamanager::TickEnergyCountdown());
  EXPECT_EQ(datamanager::GetEnergyNum(), 7);
}

TEST_F(DataManagerTest, LevelStarsMoveTheTotalAndFlushOnce) {
  ReaderWriter::SaveIntegerToXML("LevelStars_4", 2);
  ReaderWriter::SaveIntegerToXML("TotalStarsNum", 10);
  int saves_before = saves();
  // The total moves by the change of this level, 3 - 2 = 1, and not by the new stars. Both values
  // go out with a single flush.
  datamanager::SaveLevelStars(4, 3);
  EXPECT_EQ(datamanager::GetTotalStars(), 11);
  EXPECT_EQ(datamanager::GetLevelStars(4), 3);
  EXPECT_EQ(saves() - saves_before, 1);
}

TEST_F(DataManagerTest, SettersFlushExceptTheUnlockAnimationFlag) {
  int saves_before = saves();
  datamanager::SaveIsMaxLevelUnlock(true);
  EXPECT_EQ(saves(), saves_before);
  EXPECT_TRUE(datamanager::GetIsMaxLevelUnlock());
  datamanager::SaveMaxUnlockLevel(3);
  datamanager::SaveEnterGameTimes();
  datamanager::SaveEnterGameTimes();
  // The three flushes come from the level and the two game starts; the flag saved first adds none,
  // yet it can be read back at once.
  EXPECT_EQ(saves() - saves_before, 3);
  EXPECT_EQ(datamanager::GetMaxUnlockLevel(), 3);
  EXPECT_EQ(datamanager::GetEnterGameTimes(), 2);
  EXPECT_TRUE(ReaderWriter::LoadBooleanFromXML("IsMaxLevelUnlock", false));
}

}  // namespace
