#pragma once

#include <string>
#include <vector>

class Witch;

// The roster: one witch of every class, in witch-number order (the five playable witches, then
// the plain opponent), with the progress of the playable ones loaded from and saved to the
// stored settings. It also builds the witch that a level's opponent fights with.
//
// Saved form of witch i: key "kWitch_i" holds "U_P", U the unlocked flag (1 or 0) and P the
// skill levels packed four bits each, active levels 0..2 in bits 16..27 and passive levels 0..3
// in bits 0..15; key "kTransformDataKeyi" holds a check value nothing reads back.
class WitchManager {
 public:
  static constexpr int kPlayableWitches = 5;
  static constexpr int kRosterSize = 6;

  // The roster, built on first use; lives as long as the process (tests reset it through the
  // engine's service reset).
  static WitchManager* SharedInstance();

  // witches_[index], index 0 to 5; the ice witch for any other index.
  Witch* GetWitch(int index) const;
  // Opens the chests the highest unlocked level has reached and loads every playable witch.
  void InitWitches();
  // A new witch for the opponent of `level` (index 0 to 49); `witch` is not used. The caller
  // owns the one reference it holds and releases it when the battle ends.
  Witch* GetAIWitch(int witch, int level) const;

  void SaveFileForWitch(Witch* w) const;
  // Witch 0 is always unlocked: UnlockWitch(0) does nothing.
  void UnlockWitch(int index);
  void TryUnlockWitch(int index);
  void UpdateUnlockSkill(Witch* w, int k);
  void UpdateActiveSkill(Witch* w, int k, int level);
  void UpdatePassiveSkill(Witch* w, int i, int level);
  int CalWitchCheckValue(int index) const;

  // The stored text of a witch, and its reading back; false (the witch untouched) for a text
  // that is not "U_P" or holds a level beyond the configuration's tables.
  static std::string SavedForm(const Witch& w);
  static bool LoadSavedForm(const std::string& text, Witch* w);

  // A fresh roster (all locked, all levels 0), as before InitWitches.
  static void Reset();

 private:
  WitchManager();
  ~WitchManager() = delete;
  void Build();

  std::vector<Witch*> witches_;
};
