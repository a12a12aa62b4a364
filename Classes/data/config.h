#pragma once

#include <cstddef>
#include <string>

// The balance tables of the game, read once at start from the encoded configuration file
// "game_config_.xml", and their lookups. Witch numbers are 0 to 4; level indices 0 to 49 (rows
// carry the level number, index + 1).
namespace config {

constexpr int kWitchNum = 5;
constexpr int kActiveSkillNum = 3;
constexpr int kActiveLevelNum = 4;
constexpr int kPassiveSkillNum = 4;
constexpr int kPassiveLevelNum = 8;
constexpr int kActiveTextNum = 5;
constexpr int kPlainAIRows = 38;
constexpr int kPlainAIColumns = 11;
constexpr int kWitchAIRows = 4;
constexpr int kWitchAIColumns = 15;
constexpr int kBoxRows = 8;
constexpr int kBoxColumns = 5;
constexpr int kMapRows = 50;
constexpr int kMonsterNum = 14;
constexpr int kLevelNum = 50;
// The decoded configuration document must be shorter than this (room for the terminating zero).
constexpr int kDecodeBufferSize = 1 << 20;
// Map kinds of "level_type".
constexpr int kMapTypeBox = 2;
constexpr int kMapTypeWitch = 3;
// What a row search gives for a level without such a row.
constexpr int kNotFound = -65535;

extern const char* const kConfigFileName;  // "game_config_.xml"

// Reads the configuration: refreshes the writable copy from the shipped asset when the asset
// changed (or the copy is missing), then fills every table from the copy. Returns false, with
// the fault in last_error() and in the log, when the file is missing, not decodable, too large
// or does not hold complete, in-range tables; the tables are then all zero.
bool loadXMlToConfig();
// Fills the tables from the text of a configuration file (the outer document). Same result.
bool LoadConfigFile(const char* data, size_t size, const char* key);
// The decoded inner document of a configuration file's text; false (see last_error()) when the
// file is not XML, has no xml/Value/Val, or Val does not decode into the 1 MiB buffer.
bool DecodeConfigFile(const char* data, size_t size, const char* key, std::string* inner);
// Fills the tables from the decoded inner document.
bool LoadConfigDocument(const char* text, size_t size);
// The same for a readable source file, as configtool encodes it: its faults name the source
// and do not point at the key.
bool LoadConfigSource(const char* text, size_t size);
const std::string& last_error();
// Sets every table and the in-memory state back to zero.
void ClearTables();

bool IsFileExist(const char* name);
bool CopyAsserFileToWriteabl(std::string name, std::string asset);

int GetActiveUpgradeCost(int witch, int skill, int level);
int GetActiveForceValue(int witch, int skill, int level);
const char* GetActiveSkill(int witch, int skill, int text);
int GetPassiveUpgradeCost(int witch, int skill, int level);
int GetPassiveForceValue(int witch, int skill, int level);
void SetWitchPassiveForceValue(int witch, int skill, int level, int value);
int GetCritCost(int witch, int level);
int GetHideCost(int witch, int level);

bool IsInPlainAI(int index);
bool isInWitchAi(int index);
bool isInBox(int index);
int GetPlainAIValue(int index, int column);
int GetWitchAIValue(int index, int column);
int GetWitchAIValueByID(int witch, int column);
void SetAIPassiveForceValue(int witch, int value);
int GetBoxValue(int index, int column);
int GetBoxID(int b);
bool GetBoxUnlock(int b);
void SetBoxUnlock(int b);
int GetMapType(int number);
const char* GetMonsterInfo(int monster, int which);
const char* GetWitchName(int witch);

}  // namespace config
