/*
 * Builds the numbered keys of the stored settings; changing a pattern would cut the game off from
 * values saved under the old key.
 */
#include "data/storedkeys.h"

#include <cstdio>

namespace datamanager {
namespace {

// For example, "LevelStars_%d" with 3 gives "LevelStars_3". The patterns used here fit the buffer
// with any int.
std::string Format(const char* pattern, int n) {
  char key[64];
  std::snprintf(key, sizeof key, pattern, n);
  return key;
}

}  // namespace

std::string LevelStarsKey(int level) {
  return Format("LevelStars_%d", level);
}
std::string LevelDifficultyKey(int level) {
  return Format("level_difficulty_%d", level);
}
std::string MonsterFirstKey(int monster) {
  return Format("Monster_%d_first", monster);
}
std::string WitchKey(int witch) {
  char key[64];
  std::snprintf(key, sizeof key, "%s_%d", kWitchKeyPrefix, witch);
  return key;
}
std::string TransformDataKey(int witch) {
  return Format("kTransformDataKey%d", witch);
}

}  // namespace datamanager
