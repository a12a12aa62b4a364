#pragma once

#include "data/coinmanager.h"
#include "data/datachecker.h"
#include "data/firstgamemanager.h"
#include "data/leveldata.h"
#include "data/signmanager.h"
#include "data/storedkeys.h"
#include "data/usermanager.h"

// The saved progress of the player over ReaderWriter. Getters read the stored settings afresh
// (only diamonds, the first-start flags, the sign-in results and the name are cached); setters
// store and flush at once, except SaveIsMaxLevelUnlock, which waits for the next flush.
namespace datamanager {

// CoinManager, FirstGameManager, SignManager, UserManager, in this order. Once per process,
// after the random generator is seeded.
void DoInit();

// The check value stored under "kDMTotalKey".
int get_check_num();

void SaveMaxUnlockLevel(int n);
int GetMaxUnlockLevel();
void SaveCurrentSelectWitch(int i);
int GetCurrentSelectWitch();

int GetLevelStars(int level);
// Stores the level's stars and moves the star total by the difference.
void SaveLevelStars(int level, int stars);
int GetTotalStars();

int GetEnergyNum();
// Stores min(current + n, 7); n may be negative.
void AddEnergyNum(int n);
// Stores the current time in whole seconds since the epoch as the refill period's start.
void SaveEnergyBeginTime();
int GetEnergyBeginTime();

// Spends one unit for a battle; the refill period starts when the count first drops below full.
void SpendEnergyUnit();
// Credits the units earned since the refill period began, on entry to the level map and before
// a restart. Does nothing when energy is full. A clock set back before the period's start counts
// as no time passed and restarts the period now. When energy is still below full afterwards,
// sets CLevelData::m_nRemainingTime to the seconds left and returns true (the countdown runs).
bool CreditEnergy();
// One second of the map's countdown. At 0 it credits one unit, restarts the refill period now
// and counts again from 600 s;
// returns false once energy is full (the countdown stops).
bool TickEnergyCountdown();

// The store's part of a battle won on `level` (index) at `difficulty` (0 to 2), with the
// configuration loaded: nothing for the final level; a plain level keeps its best stars
// (difficulty + 1); a level at or beyond "MaxUnlockLevel" opens the next one. A witch level whose
// witch the player has not won yet (opponent_witch_unlocked false) records her as the witch to
// celebrate and the chosen one, and returns her index for the roster to unlock; otherwise -1.
int SaveLevelProgress(int level, int difficulty, bool opponent_witch_unlocked);

void SaveIsMaxLevelUnlock(bool b);
bool GetIsMaxLevelUnlock();
void SaveUnlockWitch(int i);
int GetUnlockWitch();
void SaveEnterGameTimes();
int GetEnterGameTimes();
void SaveIsShowNextDifTip();
bool GetIsShowNextDifTip();
void SaveIsShowEndAnim();
bool GetIsShowEndAnim();

}  // namespace datamanager
