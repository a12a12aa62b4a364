#pragma once

#include <string>

// Every key the game keeps in the stored settings (through ReaderWriter), with its default.
namespace datamanager {

constexpr char kCoinKey[] = "kCoinName";         // integer, 0
constexpr char kDMTotalKey[] = "kDMTotalKey";    // check value over flag and diamonds
constexpr char kIsFirstKey[] = "kIsFirstKey";    // flag, on
constexpr char kIsSecondKey[] = "kIsSecondKey";  // flag, on
constexpr char kSignInKey[] = "kSignInKey";      // five (year, day) pairs
constexpr char kSignInDefault[] = "0_0|0_2|0_4|0_6|0_8";
constexpr char kUserNameKey[] = "kUserNameKey";  // text, "abc" = none yet
constexpr char kNoUserName[] = "abc";
constexpr char kMaxUnlockLevelKey[] = "MaxUnlockLevel";          // integer, 0
constexpr char kCurrentSelectWitchKey[] = "CurrentSelectWitch";  // integer, 0
constexpr char kTotalStarsKey[] = "TotalStarsNum";               // integer, 0
constexpr char kTotalEnergyKey[] = "TotalEnergyNum";             // integer, 7
constexpr char kEnergyBeginTimeKey[] = "EnergyBeginTimeName";    // seconds since the epoch, 0
constexpr char kIsMaxLevelUnlockKey[] = "IsMaxLevelUnlock";      // flag, off
constexpr char kWillUnlockWitchKey[] = "WillUnlockWitch";        // integer, -1
constexpr char kEnterGameKey[] = "EnterGame";                    // integer, 0
constexpr char kShowNextDifTipKey[] = "ShowNextDifTip";          // flag, off
constexpr char kShowEndAnimationKey[] = "IsShowEndAnimation";    // flag, off
constexpr char kIsComboGuideKey[] = "kIsComboGuide";             // flag, on
constexpr char kMusicStateKey[] = "kMusicState";                 // flag, on
constexpr char kEffectStateKey[] = "kEffectState";               // flag, on
constexpr char kWitchKeyPrefix[] = "kWitch";                     // "kWitch_%d": text "%d_%d", "0_0"
constexpr char kWitchDefault[] = "0_0";

constexpr int kMaxEnergy = 7;
constexpr int kEnergyPeriodSeconds = 600;

// Keys with a number in them.
std::string LevelStarsKey(int level);       // "LevelStars_%d", integer, 0
std::string LevelDifficultyKey(int level);  // "level_difficulty_%d", integer, 0
std::string MonsterFirstKey(int monster);   // "Monster_%d_first", flag, on
std::string WitchKey(int witch);            // "kWitch_%d"
std::string TransformDataKey(int witch);    // "kTransformDataKey%d", check value

}  // namespace datamanager
