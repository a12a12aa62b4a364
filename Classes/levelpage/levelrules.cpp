/*
 * Answers questions about levels from the config tables and the saved totals, keeping no state of
 * its own. Levels are zero-based indices throughout, and KindOf guards the column lookups of
 * StarsNeeded and MonsterOf, so an index outside the range gives 0 there.
 */
#include "levelpage/levelrules.h"

#include "data/config.h"
#include "data/datamanager.h"

namespace levelrules {

namespace {

constexpr int kStarsColumn = 14;
constexpr int kMonsterColumn = 10;
// The witch levels (indices) and the last map level each one is the next witch level for.
constexpr int kWitchLevels[] = {14, 29, 41, 49};

}  // namespace

LevelKind KindOf(int level) {
  if (level < 0 || level >= config::kLevelNum) return LevelKind::kNone;
  // The map type table counts levels from 1, so index 14 is looked up as 15.
  const int type = config::GetMapType(level + 1);
  if (type == config::kMapTypeBox) return LevelKind::kChest;
  if (type == config::kMapTypeWitch) return LevelKind::kWitch;
  return LevelKind::kPlain;
}

int StarsNeeded(int level) {
  if (KindOf(level) != LevelKind::kWitch) return 0;
  return config::GetWitchAIValue(level, kStarsColumn);
}

bool HasStarsFor(int level) {
  return datamanager::GetTotalStars() >= StarsNeeded(level);
}

int NextWitchStars(int max_unlock) {
  for (int level : kWitchLevels) {
    // The bound is inclusive: 14 still gives the stars of level 14, 15 moves on to level 29, and
    // 50 matches nothing and gives 0.
    if (max_unlock <= level) return config::GetWitchAIValue(level, kStarsColumn);
  }
  return 0;
}

int MonsterOf(int level) {
  if (KindOf(level) != LevelKind::kPlain) return 0;
  const int monster = config::GetPlainAIValue(level, kMonsterColumn);
  return monster == config::kNotFound ? 0 : monster;
}

bool HasEnergy() {
  return datamanager::GetEnergyNum() > 0;
}

}  // namespace levelrules
