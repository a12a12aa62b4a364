#pragma once

// What the level map, the difficulty screen and the battle's ways back agree on about the fifty
// levels: their kinds, the stars a witch level asks for, and whether a battle may start.
namespace levelrules {

enum class LevelKind { kPlain, kChest, kWitch, kNone };

// The kind of level index 0 to 49; kNone outside.
LevelKind KindOf(int level);
// The star total witch level `level` asks for; 0 for any other level.
int StarsNeeded(int level);
// Whether the star total reaches what witch level `level` asks for.
bool HasStarsFor(int level);
// The star total asked for by the next witch level while "MaxUnlockLevel" is `max_unlock`
// (0 once the last one is passed).
int NextWitchStars(int max_unlock);
// The monster met on plain level `level`, or 0 when the level has none.
int MonsterOf(int level);
// At least one energy unit is held.
bool HasEnergy();

}  // namespace levelrules
