/*
 * Holds the balance tables as global arrays and answers lookups on them. The loader fills the
 * arrays after ClearTables has emptied them, and a few setters change single values in memory
 * afterwards. Skill tables are indexed directly, without a range check, while the opponent and box
 * tables are searched by the number kept in a key column, with kNotFound for no match.
 */
#include "data/config.h"

#include "data/configtables.h"
#include "engine/core/services.h"

namespace config {

// A cost belongs to the step between two levels, so 4 levels have 3 costs and the last index is
// one lower than in ActiveForceValue.
int ActiveUpgradeCost[kWitchNum][kActiveSkillNum][kActiveLevelNum - 1];
int ActiveForceValue[kWitchNum][kActiveSkillNum][kActiveLevelNum];
std::string ActiveSkill[kWitchNum][kActiveSkillNum][kActiveTextNum];
int PassiveUpgradeCost[kWitchNum][kPassiveSkillNum][kPassiveLevelNum - 1];
int PassiveForceValue[kWitchNum][kPassiveSkillNum][kPassiveLevelNum];
int CritCost[kWitchNum][kPassiveLevelNum];
int HideCost[kWitchNum][kPassiveLevelNum];
int PlainAI[kPlainAIRows][kPlainAIColumns];
int WitchAI[kWitchAIRows][kWitchAIColumns];
int Box[kBoxRows][kBoxColumns];
int MapType[kMapRows][2];
std::string MonsterInfo[kMonsterNum][2];
// One flag for each row of Box. Loading a configuration locks all boxes again, because ClearTables
// covers this array too.
bool box_unlock[kBoxRows];

namespace {

void Zero(int& value) {
  value = 0;
}
void Zero(bool& value) {
  value = false;
}
// Every reset of the engine's services (a test, a restart) empties the tables.
const engine::Services::ResetRegistration kReset(&ClearTables);

void Zero(std::string& value) {
  value.clear();
}
// Peels off one array dimension per call until a scalar overload fits. Those overloads must be
// declared above this template, or the call inside it would not find them.
template <typename T, size_t N>
void Zero(T (&table)[N]) {
  for (auto& entry : table) Zero(entry);
}

}  // namespace

void ClearTables() {
  Zero(ActiveUpgradeCost);
  Zero(ActiveForceValue);
  Zero(ActiveSkill);
  Zero(PassiveUpgradeCost);
  Zero(PassiveForceValue);
  Zero(CritCost);
  Zero(HideCost);
  Zero(PlainAI);
  Zero(WitchAI);
  Zero(Box);
  Zero(MapType);
  Zero(MonsterInfo);
  Zero(box_unlock);
}

int GetActiveUpgradeCost(int witch, int skill, int level) {
  return ActiveUpgradeCost[witch][skill][level];
}
int GetActiveForceValue(int witch, int skill, int level) {
  return ActiveForceValue[witch][skill][level];
}
const char* GetActiveSkill(int witch, int skill, int text) {
  // The pointer belongs to the table's string, so it must not be kept across ClearTables or a new
  // load.
  return ActiveSkill[witch][skill][text].c_str();
}
int GetPassiveUpgradeCost(int witch, int skill, int level) {
  return PassiveUpgradeCost[witch][skill][level];
}
int GetPassiveForceValue(int witch, int skill, int level) {
  return PassiveForceValue[witch][skill][level];
}
void SetWitchPassiveForceValue(int witch, int skill, int level, int value) {
  PassiveForceValue[witch][skill][level] = value;
}
int GetCritCost(int witch, int level) {
  return CritCost[witch][level];
}
int GetHideCost(int witch, int level) {
  return HideCost[witch][level];
}

namespace {

template <size_t Rows, size_t Columns>
int FindRow(const int (&table)[Rows][Columns], int key_column, int key) {
  for (size_t r = 0; r < Rows; ++r) {
    if (table[r][key_column] == key) return static_cast<int>(r);
  }
  return -1;
}

template <size_t Rows, size_t Columns>
int RowValue(const int (&table)[Rows][Columns], int key_column, int key, int column) {
  int row = FindRow(table, key_column, key);
  return row < 0 ? kNotFound : table[row][column];
}

}  // namespace

bool IsInPlainAI(int index) {
  // Column 0 holds level numbers from 1, so index 0 looks for 1. Cleared rows hold 0 and match no
  // valid index.
  return FindRow(PlainAI, 0, index + 1) >= 0;
}
bool isInWitchAi(int index) {
  return FindRow(WitchAI, 0, index + 1) >= 0;
}
bool isInBox(int index) {
  return FindRow(Box, 0, index + 1) >= 0;
}
int GetPlainAIValue(int index, int column) {
  return RowValue(PlainAI, 0, index + 1, column);
}
int GetWitchAIValue(int index, int column) {
  return RowValue(WitchAI, 0, index + 1, column);
}
int GetWitchAIValueByID(int witch, int column) {
  return RowValue(WitchAI, 10, witch + 1, column);
}
void SetAIPassiveForceValue(int witch, int value) {
  for (auto& row : WitchAI) {
    // Column 10 is witch_id and column 1 is force_value. The change lasts until the tables are
    // next cleared or loaded.
    if (row[10] == witch + 1) row[1] = value;
  }
}
int GetBoxValue(int index, int column) {
  return RowValue(Box, 0, index + 1, column);
}
int GetBoxID(int b) {
  return Box[b][0];
}
bool GetBoxUnlock(int b) {
  return box_unlock[b];
}
void SetBoxUnlock(int b) {
  box_unlock[b] = true;
}
int GetMapType(int number) {
  // The row's position stands for the level number, so the Map rows must be in level order.
  return MapType[number - 1][1];
}
const char* GetMonsterInfo(int monster, int which) {
  // Both numbers count from 1: which = 1 gives the name, 2 the picture.
  return MonsterInfo[monster - 1][which - 1].c_str();
}

const char* GetWitchName(int witch) {
  static const char* const kNames[kWitchNum] = {"Cirno", "Leona", "Valkyrja", "Hestia", "Andariel"};
  return kNames[witch];
}

}  // namespace config
