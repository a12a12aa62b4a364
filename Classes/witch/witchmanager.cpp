/*
 * Keeps one long-lived roster of witches and turns the progress of each playable one into a short
 * settings text and back. A newly built or reset roster knows nothing of the stored progress until
 * InitWitches runs: it opens the chests first, then loads the levels, then works out which skill
 * slots are open. The unlock and update methods change a witch in memory and then go through
 * SaveFileForWitch, so memory and settings change together. Opponents are separate objects, built
 * on request from the level tables and never added to the roster.
 */
#include "witch/witchmanager.h"

#include <climits>
#include <cstdio>

#include "data/config.h"
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/base/log.h"
#include "engine/base/textparse.h"
#include "engine/core/services.h"
#include "witch/commonwitch.h"
#include "witch/elenawitch.h"
#include "witch/icewitch.h"
#include "witch/joviawitch.h"
#include "witch/mariewitch.h"
#include "witch/ninawitch.h"
#include "witch/witch.h"

namespace {

// Null until SharedInstance first runs. Reset refills the roster but keeps this object, so a held
// manager pointer outlives a reset.
WitchManager* shared_manager = nullptr;

// Any fixed number will do: the check value is written for the record and never read back.
constexpr int kCheckMultiplier = 13;
constexpr int kChests = 8;
// Four bits hold 0 to 15; a larger level would spill into its neighbour when packed.
constexpr int kLevelBits = 4;
constexpr int kLevelMask = 0xF;
constexpr int kActiveShift = 16;
// The witch-opponent table's columns: the witch, then her three active levels (plus one).
constexpr int kWitchIdColumn = 10;
constexpr int kFirstActiveColumn = 11;

// The witch of roster slot `id`, 0 to 4.
Witch* NewWitchOfNumber(int id) {
  if (id == 0) return new IceWitch();
  if (id == MarieWitch::kId) return new MarieWitch();
  if (id == ElenaWitch::kId) return new ElenaWitch();
  if (id == JoviaWitch::kId) return new JoviaWitch();
  // Number 4 and any number not matched above end here, so callers check the range first.
  return new NinaWitch();
}

// Reads a whole decimal int; false for anything else.
bool ReadInt(const std::string& text, int* value) {
  long read = 0;
  // A long can be wider than an int, so the range is tested before the cast; on failure `*value`
  // keeps what it had.
  if (!engine::ParseWholeNumber(text, &read) || read < INT_MIN || read > INT_MAX) return false;
  *value = static_cast<int>(read);
  return true;
}

}  // namespace

WitchManager* WitchManager::SharedInstance() {
  if (!shared_manager) {
    shared_manager = new WitchManager();
    engine::Services::AddResetHandler(&WitchManager::Reset);
  }
  return shared_manager;
}

WitchManager::WitchManager() {
  Build();
}

void WitchManager::Build() {
  for (int id = 0; id < kPlayableWitches; ++id) witches_.push_back(NewWitchOfNumber(id));
  // Must stay last: the loops that run to kPlayableWitches then pass over it, and GetWitch(5)
  // finds it.
  witches_.push_back(new CommonWitch());
}

// Releases the roster's reference to each witch, so a Witch pointer taken from GetWitch earlier
// must not be used afterwards unless its holder retained it.
void WitchManager::Reset() {
  if (!shared_manager) return;
  for (Witch* witch : shared_manager->witches_) witch->Release();
  shared_manager->witches_.clear();
  shared_manager->Build();
}

Witch* WitchManager::GetWitch(int index) const {
  if (index < 0 || index >= kRosterSize) {
    // A witch number read from a damaged settings file: the ice witch fights instead.
    engine::Log(engine::LogPriority::kWarn, "___WitchManager::GetWitch no witch %d, witch 0",
                index);
    return witches_[0];
  }
  return witches_[index];
}

void WitchManager::InitWitches() {
  const int max_level = datamanager::GetMaxUnlockLevel();
  for (int b = 0; b < kChests; ++b) {
    // Box numbers count levels from one and max_level from zero: a box with number 10 opens once
    // max_level is 9. This comes before the witches because their slots read the chests.
    if (config::GetBoxID(b) - 1 <= max_level) config::SetBoxUnlock(b);
  }
  for (int i = 0; i < kPlayableWitches; ++i) {
    Witch* witch = witches_[i];
    const std::string text =
        ReaderWriter::LoadStringFromXML(datamanager::WitchKey(i), datamanager::kWitchDefault);
    if (!LoadSavedForm(text, witch)) {
      engine::Log(engine::LogPriority::kWarn,
                  "___WitchManager::InitWitches witch %d: stored value \"%s\" refused, locked", i,
                  text.c_str());
      // A refused text left the witch as she was, so the default is loaded over whatever she held
      // before.
      LoadSavedForm(datamanager::kWitchDefault, witch);
    }
    // SaveFileForWitch builds its keys from this id, so it has to match the roster position.
    witch->set_id(i);
    // The ice witch is always unlocked, so her slots follow the chests like everyone's.
    if (i == 0) witch->set_unlocked(true);
    for (int k = 0; k < Witch::kActiveSkillCount; ++k) {
      // Witch i takes her second and third slots from chests 2i and 2i + 1.
      const int chest = 2 * i - 1 + k;
      // Slot flags are not part of the saved text and are derived here on each load. Witch 1 reads
      // chests 2 and 3. The test for k == 0 comes first because witch 0 would otherwise ask for
      // chest -1.
      const bool open =
          witch->unlocked() && (k == 0 || (chest < kChests && config::GetBoxUnlock(chest)));
      witch->set_skill_unlocked(k, open);
    }
  }
}

// Packs the levels lowest slot first. An unlocked witch with active levels 1, 2, 0 and passive
// levels 3, 0, 0, 0 gives active 0x21 (33) and passive 3, so 33 * 65536 + 3 makes "1_2162691".
std::string WitchManager::SavedForm(const Witch& w) {
  int active = 0;
  for (int k = 0; k < Witch::kActiveSkillCount; ++k) {
    active |= w.GetActiveSkill(k) << (kLevelBits * k);
  }
  int passive = 0;
  for (int i = 0; i < Witch::kPassiveSkillCount; ++i) {
    passive |= w.GetPassiveSkill(i) << (kLevelBits * i);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d_%d", w.unlocked() ? 1 : 0,
                (active << kActiveShift) + passive);
  return text;
}

bool WitchManager::LoadSavedForm(const std::string& text, Witch* w) {
  const size_t separator = text.find('_');
  int flag = 0;
  int packed = 0;
  if (separator == std::string::npos || !ReadInt(text.substr(0, separator), &flag) ||
      !ReadInt(text.substr(separator + 1), &packed) || packed < 0) {
    return false;
  }
  // All levels are unpacked and checked in local arrays before the witch is touched, so a bad last
  // level cannot leave her half loaded.
  int active[Witch::kActiveSkillCount];
  int passive[Witch::kPassiveSkillCount];
  for (int k = 0; k < Witch::kActiveSkillCount; ++k) {
    active[k] = (packed >> kActiveShift >> (kLevelBits * k)) & kLevelMask;
    if (active[k] >= config::kActiveLevelNum) return false;
  }
  for (int i = 0; i < Witch::kPassiveSkillCount; ++i) {
    passive[i] = ((packed & 0xFFFF) >> (kLevelBits * i)) & kLevelMask;
    if (passive[i] >= config::kPassiveLevelNum) return false;
  }
  // Only 1 means unlocked; any other whole number loads as locked.
  w->set_unlocked(flag == 1);
  for (int k = 0; k < Witch::kActiveSkillCount; ++k) w->set_active_skill(k, active[k]);
  for (int i = 0; i < Witch::kPassiveSkillCount; ++i) w->set_passive_skill(i, passive[i]);
  return true;
}

Witch* WitchManager::GetAIWitch(int witch, int level) const {
  (void)witch;
  if (config::IsInPlainAI(level)) return new CommonWitch();
  // The ice witch (1) is never an opponent; a level in neither table, or a row naming no
  // opponent witch, is a configuration fault and meets a plain opponent.
  const int w = config::GetWitchAIValue(level, kWitchIdColumn);
  if (w < 2 || w > kPlayableWitches) {
    engine::Log(engine::LogPriority::kWarn,
                "___WitchManager::GetAIWitch level %d: no opponent witch %d, plain opponent", level,
                w);
    return new CommonWitch();
  }
  // The table numbers witches from one and the roster from zero, so 2 in the table builds roster
  // number 1.
  Witch* opponent = NewWitchOfNumber(w - 1);
  for (int k = 0; k < Witch::kActiveSkillCount; ++k) {
    opponent->set_skill_unlocked(k, true);
    // A table cell of 1 means level 0; the warning below adds the one back to show the cell as
    // configured.
    int skill_level = config::GetWitchAIValue(level, kFirstActiveColumn + k) - 1;
    if (skill_level < 0 || skill_level >= config::kActiveLevelNum) {
      engine::Log(engine::LogPriority::kWarn,
                  "___WitchManager::GetAIWitch level %d: active level %d out of range, 0", level,
                  skill_level + 1);
      skill_level = 0;
    }
    opponent->set_active_skill(k, skill_level);
  }
  return opponent;
}

void WitchManager::SaveFileForWitch(Witch* w) const {
  ReaderWriter::SaveStringToXML(datamanager::WitchKey(w->id()), SavedForm(*w));
  // The check value is worked out by roster position, so the witch is looked up by pointer; one
  // that is not among the playable five gets 0.
  int index = 0;
  while (index < kPlayableWitches && witches_[index] != w) ++index;
  const int check = index < kPlayableWitches ? CalWitchCheckValue(index) : 0;
  ReaderWriter::SaveIntegerToXML(datamanager::TransformDataKey(w->id()), check);
  // Flushed once, after both values are written.
  ReaderWriter::Flush();
}

// Sets every level back to 0, so calling it on a witch already unlocked wipes her progress;
// TryUnlockWitch guards against that. The index is not range-checked here.
void WitchManager::UnlockWitch(int index) {
  if (index == 0) return;
  Witch* witch = witches_[index];
  witch->set_unlocked(true);
  witch->set_skill_unlocked(0, true);
  for (int k = 0; k < Witch::kActiveSkillCount; ++k) witch->set_active_skill(k, 0);
  for (int i = 0; i < Witch::kPassiveSkillCount; ++i) witch->set_passive_skill(i, 0);
  SaveFileForWitch(witch);
}

void WitchManager::TryUnlockWitch(int index) {
  if (!witches_[index]->unlocked()) UnlockWitch(index);
}

void WitchManager::UpdateUnlockSkill(Witch* w, int k) {
  w->set_skill_unlocked(k, true);
  SaveFileForWitch(w);
}

// The level is not checked here, but it must be below config::kActiveLevelNum: LoadSavedForm
// refuses the whole text otherwise, and the witch falls back to the default. UpdatePassiveSkill
// has the same rule with kPassiveLevelNum.
void WitchManager::UpdateActiveSkill(Witch* w, int k, int level) {
  w->set_active_skill(k, level);
  SaveFileForWitch(w);
}

void WitchManager::UpdatePassiveSkill(Witch* w, int i, int level) {
  w->set_passive_skill(i, level);
  SaveFileForWitch(w);
}

int WitchManager::CalWitchCheckValue(int index) const {
  const Witch* witch = witches_[index];
  int sum = 0;
  for (int k = 0; k < Witch::kActiveSkillCount; ++k) sum += witch->GetActiveSkill(k);
  for (int i = 0; i < Witch::kPassiveSkillCount; ++i) sum += witch->GetPassiveSkill(i);
  // An unlocked witch whose levels add up to 6 gives 1 + 13 * 6 = 79.
  return (witch->unlocked() ? 1 : 0) + kCheckMultiplier * sum;
}
