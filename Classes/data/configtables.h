#pragma once

#include <string>

#include "data/config.h"

// The tables themselves; the game reads them through the lookups of config.h.
namespace config {

extern int ActiveUpgradeCost[kWitchNum][kActiveSkillNum][kActiveLevelNum - 1];
extern int ActiveForceValue[kWitchNum][kActiveSkillNum][kActiveLevelNum];
extern std::string ActiveSkill[kWitchNum][kActiveSkillNum][kActiveTextNum];
extern int PassiveUpgradeCost[kWitchNum][kPassiveSkillNum][kPassiveLevelNum - 1];
extern int PassiveForceValue[kWitchNum][kPassiveSkillNum][kPassiveLevelNum];
extern int CritCost[kWitchNum][kPassiveLevelNum];
extern int HideCost[kWitchNum][kPassiveLevelNum];
extern int PlainAI[kPlainAIRows][kPlainAIColumns];
extern int WitchAI[kWitchAIRows][kWitchAIColumns];
extern int Box[kBoxRows][kBoxColumns];
extern int MapType[kMapRows][2];
extern std::string MonsterInfo[kMonsterNum][2];
extern bool box_unlock[kBoxRows];

// Sets the text last_error() returns.
void SetLastError(const std::string& message);

}  // namespace config
