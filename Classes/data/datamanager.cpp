/*
 * Keeps the player's progress in the stored settings: opened levels, stars, energy, the chosen
 * witch and one-off flags. SpendEnergyUnit starts a refill period, CreditEnergy turns the time
 * passed since then into units and sets the countdown, and TickEnergyCountdown runs that countdown
 * second by second. Changes are worked out from values read back from the store, so the order of
 * the saves matters.
 */
#include "data/datamanager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/config.h"
#include "data/readerwriter.h"
#include "data/textnumber.h"
#include "engine/core/clock.h"

namespace datamanager {

void DoInit() {
  CoinManager::DoInit();
  FirstGameManager::DoInit();
  SignManager::DoInit();
  UserManager::DoInit();
}

// Both inputs come from the store, so the flag and the coin count must be saved before this is
// called. With the flag off and 100 coins the result is 100 * 7 + 271 = 971.
int get_check_num() {
  // Unsigned arithmetic: any stored count gives a defined value.
  unsigned flag = ReaderWriter::LoadBooleanFromXML(kIsFirstKey, true) ? 1u : 0u;
  unsigned coins = static_cast<unsigned>(ReaderWriter::LoadIntegerFromXML(kCoinKey, 0));
  return static_cast<int>(coins * 7u + flag * 1000003u + 271u);
}

void SaveMaxUnlockLevel(int n) {
  ReaderWriter::SaveIntegerToXML(kMaxUnlockLevelKey, n);
  ReaderWriter::Flush();
}
int GetMaxUnlockLevel() {
  return ReaderWriter::LoadIntegerFromXML(kMaxUnlockLevelKey, 0);
}

void SaveCurrentSelectWitch(int i) {
  ReaderWriter::SaveIntegerToXML(kCurrentSelectWitchKey, i);
  ReaderWriter::Flush();
}
int GetCurrentSelectWitch() {
  return ReaderWriter::LoadIntegerFromXML(kCurrentSelectWitchKey, 0);
}

int GetLevelStars(int level) {
  return ReaderWriter::LoadIntegerFromXML(LevelStarsKey(level), 0);
}

// The total must be saved first, while GetLevelStars still returns the old stars. With a total of
// 10, going from 1 star to 3 stores 10 + 3 - 1 = 12; in the other order the difference would
// always be 0.
void SaveLevelStars(int level, int stars) {
  ReaderWriter::SaveIntegerToXML(
      kTotalStarsKey,
      data::WrappingSub(data::WrappingAdd(GetTotalStars(), stars), GetLevelStars(level)));
  ReaderWriter::SaveIntegerToXML(LevelStarsKey(level), stars);
  ReaderWriter::Flush();
}
int GetTotalStars() {
  return ReaderWriter::LoadIntegerFromXML(kTotalStarsKey, 0);
}

int GetEnergyNum() {
  return ReaderWriter::LoadIntegerFromXML(kTotalEnergyKey, kMaxEnergy);
}

// The sum is made in long long so that a large n cannot overflow before the cap applies: 6 + 3 is
// stored as 7.
void AddEnergyNum(int n) {
  long long energy = std::min<long long>(static_cast<long long>(GetEnergyNum()) + n, kMaxEnergy);
  ReaderWriter::SaveIntegerToXML(kTotalEnergyKey, static_cast<int>(std::max<long long>(
                                                      energy, std::numeric_limits<int>::min())));
  ReaderWriter::Flush();
}

namespace {
int NowSeconds() {
  return static_cast<int>(std::floor(engine::Clock::NowSeconds()));
}
}  // namespace

void SaveEnergyBeginTime() {
  ReaderWriter::SaveIntegerToXML(kEnergyBeginTimeKey, NowSeconds());
  ReaderWriter::Flush();
}
int GetEnergyBeginTime() {
  return ReaderWriter::LoadIntegerFromXML(kEnergyBeginTimeKey, 0);
}

// Going from 7 to 6 starts the period; going from 6 to 5 leaves it running, so the time already
// waited still counts.
void SpendEnergyUnit() {
  AddEnergyNum(-1);
  if (GetEnergyNum() == kMaxEnergy - 1) SaveEnergyBeginTime();
}

bool CreditEnergy() {
  if (GetEnergyNum() >= kMaxEnergy) return false;
  // Widened before subtracting, since the stored time may be any int. A start that was never saved
  // reads as 0, which makes the elapsed time long enough to fill the energy up.
  long long elapsed = static_cast<long long>(NowSeconds()) - GetEnergyBeginTime();
  if (elapsed < 0) {
    // The clock went back: no time has passed, and the period starts again from now.
    elapsed = 0;
    SaveEnergyBeginTime();
  }
  long long units = elapsed / kEnergyPeriodSeconds;
  if (units > 0) {
    // All the units earned: a count below zero is filled up as far as they reach.
    AddEnergyNum(static_cast<int>(std::min<long long>(units, std::numeric_limits<int>::max())));
    SaveEnergyBeginTime();
  }
  if (GetEnergyNum() >= kMaxEnergy) return false;
  // With 3 units and 1300 s elapsed, 1300 / 600 adds 2 units, and the countdown is set to 600 -
  // 1300 % 600 = 500.
  CLevelData::m_nRemainingTime =
      kEnergyPeriodSeconds - static_cast<int>(elapsed % kEnergyPeriodSeconds);
  return true;
}

// Relies on CreditEnergy having set the remaining time. From 2 it drops to 1 and returns; the next
// call reaches 0 and credits a unit.
bool TickEnergyCountdown() {
  if (--CLevelData::m_nRemainingTime > 0) return true;
  CLevelData::m_nRemainingTime = kEnergyPeriodSeconds;
  AddEnergyNum(1);
  // The unit just credited closes its period: the next visit of the map counts from now.
  SaveEnergyBeginTime();
  return GetEnergyNum() < kMaxEnergy;
}

int SaveLevelProgress(int level, int difficulty, bool opponent_witch_unlocked) {
  if (level >= config::kLevelNum - 1) return -1;
  int won_witch = -1;
  if (config::isInWitchAi(level)) {
    if (!opponent_witch_unlocked) {
      // The table counts witches from 1 and the roster from 0, hence the subtraction.
      won_witch = config::GetWitchAIValue(level, 10) - 1;
      SaveUnlockWitch(won_witch);
      SaveCurrentSelectWitch(won_witch);
    }
  } else if (difficulty >= GetLevelStars(level)) {
    // Reached only when difficulty + 1 beats the stored stars: difficulty 1 over 1 star stores 2,
    // while difficulty 0 over 2 stars changes nothing.
    SaveLevelStars(level, difficulty + 1);
  }
  // Replaying a level below the highest opened one leaves the unlock state alone.
  if (level >= GetMaxUnlockLevel()) {
    SaveMaxUnlockLevel(level + 1);
    SaveIsMaxLevelUnlock(false);
  }
  return won_witch;
}

void SaveIsMaxLevelUnlock(bool b) {
  ReaderWriter::SaveBooleanToXML(kIsMaxLevelUnlockKey, b);
}
bool GetIsMaxLevelUnlock() {
  return ReaderWriter::LoadBooleanFromXML(kIsMaxLevelUnlockKey, false);
}

void SaveUnlockWitch(int i) {
  ReaderWriter::SaveIntegerToXML(kWillUnlockWitchKey, i);
  ReaderWriter::Flush();
}
int GetUnlockWitch() {
  return ReaderWriter::LoadIntegerFromXML(kWillUnlockWitchKey, -1);
}

void SaveEnterGameTimes() {
  ReaderWriter::SaveIntegerToXML(kEnterGameKey, data::WrappingAdd(GetEnterGameTimes(), 1));
  ReaderWriter::Flush();
}
int GetEnterGameTimes() {
  return ReaderWriter::LoadIntegerFromXML(kEnterGameKey, 0);
}

void SaveIsShowNextDifTip() {
  ReaderWriter::SaveBooleanToXML(kShowNextDifTipKey, true);
  ReaderWriter::Flush();
}
bool GetIsShowNextDifTip() {
  return ReaderWriter::LoadBooleanFromXML(kShowNextDifTipKey, false);
}

void SaveIsShowEndAnim() {
  ReaderWriter::SaveBooleanToXML(kShowEndAnimationKey, true);
  ReaderWriter::Flush();
}
bool GetIsShowEndAnim() {
  return ReaderWriter::LoadBooleanFromXML(kShowEndAnimationKey, false);
}

}  // namespace datamanager
