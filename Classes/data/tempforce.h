#pragma once

// Knife force values a skill doubled in the tables and parked, so that they can be put back when
// a battle ends before the skill does. Each parked value records whose table entry it is: the
// player's witch at one passive level, or the opponent rows of a witch. Only that entry ever
// receives it back, and an entry holds at most one parked value.
namespace config {

struct TempForceOwner {
  bool player_side = false;
  int witch = 0;
  // The player's passive level 0 whose force was doubled; not used for the opponent rows.
  int level = 0;
  bool operator==(const TempForceOwner& other) const;
};

// Parks `value` for `owner`, replacing a value parked for the same entry before.
void ParkTempForceValue(const TempForceOwner& owner, int value);
// The value parked for `owner`; 0 when none.
int GetTempForceValue(const TempForceOwner& owner);
// Writes the value parked for `owner` back into its table entry and forgets it; false when none
// was parked.
bool RestoreTempForceValue(const TempForceOwner& owner);
// The battle greeting: puts back every value parked for opponent rows.
void RestoreAITempForceValues();
// The upgrade page of the player's witch `witch`: puts back what that witch parked, at the level
// it was parked for.
void RestorePlayerTempForceValue(int witch);
// Forgets every parked value without writing any back (with every reset of the services).
void ClearTempForceValues();

}  // namespace config
