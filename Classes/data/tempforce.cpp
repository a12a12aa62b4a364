/*
 * Remembers passive force values per witch and side until they are written back into the
 * configuration. Parking only records a value and leaves the configuration as it is; the restore
 * functions share RestoreWhere, which writes back the matching entries and then drops them, so a
 * second restore finds nothing.
 */
#include "data/tempforce.h"

#include <algorithm>
#include <vector>

#include "data/config.h"
#include "engine/core/services.h"

namespace config {
namespace {

struct Parked {
  TempForceOwner owner;
  int value;
};

// A player witch and an opponent witch may both be parked at once, each with its own entry.
std::vector<Parked>& ParkedValues() {
  static std::vector<Parked> parked;
  return parked;
}

const engine::Services::ResetRegistration kReset(&ClearTempForceValues);

void WriteBack(const Parked& parked) {
  const TempForceOwner& owner = parked.owner;
  if (owner.player_side) {
    SetWitchPassiveForceValue(owner.witch, 0, owner.level, parked.value);
  } else {
    SetAIPassiveForceValue(owner.witch, parked.value);
  }
}

// Writes back and forgets every parked value `pick` chooses.
template <typename Pick>
bool RestoreWhere(Pick pick) {
  // Values are written back before the erase, which would lose them. `pick` is asked twice per
  // entry and must answer the same both times.
  std::vector<Parked>& parked = ParkedValues();
  bool any = false;
  for (const Parked& entry : parked) {
    if (!pick(entry.owner)) continue;
    WriteBack(entry);
    any = true;
  }
  parked.erase(std::remove_if(parked.begin(), parked.end(),
                              [&pick](const Parked& entry) { return pick(entry.owner); }),
               parked.end());
  return any;
}

}  // namespace

// The level counts only for the player's side, just as WriteBack passes none on for an opponent.
bool TempForceOwner::operator==(const TempForceOwner& other) const {
  return player_side == other.player_side && witch == other.witch &&
         (!player_side || level == other.level);
}

void ParkTempForceValue(const TempForceOwner& owner, int value) {
  std::vector<Parked>& parked = ParkedValues();
  for (Parked& entry : parked) {
    if (entry.owner == owner) {
      entry.value = value;
      return;
    }
  }
  parked.push_back({owner, value});
}

// 0 also stands for nothing parked; the result of RestoreTempForceValue tells the two apart.
int GetTempForceValue(const TempForceOwner& owner) {
  for (const Parked& entry : ParkedValues()) {
    if (entry.owner == owner) return entry.value;
  }
  return 0;
}

bool RestoreTempForceValue(const TempForceOwner& owner) {
  return RestoreWhere([&owner](const TempForceOwner& other) { return other == owner; });
}

void RestoreAITempForceValues() {
  RestoreWhere([](const TempForceOwner& owner) { return !owner.player_side; });
}

void RestorePlayerTempForceValue(int witch) {
  RestoreWhere(
      [witch](const TempForceOwner& owner) { return owner.player_side && owner.witch == witch; });
}

// Forgets the entries without writing them back.
void ClearTempForceValues() {
  ParkedValues().clear();
}

}  // namespace config
