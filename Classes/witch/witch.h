#pragma once

#include <functional>

#include "engine/base/ref.h"

class PropLayer;

namespace engine {
class Node;
}

// The character fighting on one side of a battle: its roster slot, its unlocked skills and their
// levels, and the operations through which it acts on the board it fights on.
class Witch : public engine::Ref {
 public:
  static constexpr int kActiveSkillCount = 3;
  static constexpr int kPassiveSkillCount = 4;

  // Called on both witches when a battle ends.
  virtual void SetSkillProfile() {}
  // The own board came to rest after an elimination: runs the skill noted for that moment.
  virtual void ImFree();
  // The opposing board came to rest after an elimination: runs the skill noted for that moment.
  virtual void OppoIsFree();
  // The own side is about to lose or gain `*amount` HP; a witch may change the amount.
  virtual void WillSubHP(int* amount) { (void)amount; }
  virtual void WillAddHP(int* amount) { (void)amount; }
  // Prepares for a new battle: forgets the sprites and bookkeeping of the last one.
  virtual void Reset() = 0;
  virtual void UseActiveSkillOne(int force) = 0;
  virtual void UseActiveSkillTwo(int force) = 0;
  virtual void UseActiveSkillThree(int force) = 0;
  // Action callback: the opposing side loses the integer `amount` points at, unless the own
  // board's battle has ended.
  virtual void SubOppoHP(engine::Node* node, void* amount);

  int GetActiveSkill(int k) const { return active_skill_[k]; }
  int GetPassiveSkill(int i) const { return passive_skill_[i]; }
  // Casts active skill `index` (0 to 2) with `force`; any other index does nothing.
  void UseActiveSkill(int index, int force);
  // The anger attack: every knife on the own board flies at the other side for the witch's
  // knife damage, and the board removes them (a busy board with its running move's refill); a
  // knife already leaving the board in the current elimination stays that elimination's.
  void UseComboSkill();
  void ResetUnfinishedNote();

  int id() const { return id_; }
  void set_id(int id) { id_ = id; }
  bool unlocked() const { return unlocked_; }
  void set_unlocked(bool unlocked) { unlocked_ = unlocked; }
  bool skill_unlocked(int k) const { return skill_unlocked_[k]; }
  void set_skill_unlocked(int k, bool open) { skill_unlocked_[k] = open; }
  void set_active_skill(int k, int level) { active_skill_[k] = level; }
  void set_passive_skill(int i, int level) { passive_skill_[i] = level; }
  bool is_weaking() const { return is_weaking_; }
  void set_is_weaking(bool weaking) { is_weaking_ = weaking; }
  bool can_be_hurt() const { return can_be_hurt_; }
  PropLayer* prop_layer() const { return prop_layer_; }
  void set_prop_layer(PropLayer* layer) { prop_layer_ = layer; }

 protected:
  Witch() = default;

  // A new battle begins (every witch class calls it from Reset()): every call made by ThisBattle
  // before it does nothing from now on, since it would act on the last battle's boards; the
  // weakening and a raised board of the last battle are forgotten.
  void ForgetLastBattle();
  // `call`, made to do nothing once the battle it was made in has been forgotten.
  std::function<void()> ThisBattle(std::function<void()> call);
  // Runs `call` of this battle after `seconds` on the scene current now (the own board when
  // there is none), so a scene replaced first drops it.
  void After(float seconds, std::function<void()> call);
  // Plays "music/cm/block_skill.ogg" and then "music/<voice>/skill_<skill>.ogg".
  static void PlaySkillSounds(int voice, int skill);
  // A skill's damage: the opposing board loses `amount` unless the own battle has ended, and the
  // own side shows what the opposing bar really lost. Returns that amount.
  int HurtOppo(int amount);
  // The own board draws `above` orders over the opposing one for a skill, until LowerBoard. The
  // raises are counted: the board keeps its own order from the first raise and returns to it
  // when the last raise ends.
  void RaiseBoard(int above);
  void LowerBoard();

  bool is_weaking_ = false;
  bool can_be_hurt_ = true;
  bool unlocked_ = false;
  bool skill_unlocked_[kActiveSkillCount] = {false, false, false};
  int id_ = 0;
  int active_skill_[kActiveSkillCount] = {0, 0, 0};
  int passive_skill_[kPassiveSkillCount] = {0, 0, 0, 0};
  PropLayer* prop_layer_ = nullptr;
  int unfinished_self_skill_ = 0;
  int unfinished_self_value_ = 0;
  int unfinished_oppo_skill_ = 0;
  int unfinished_oppo_value_ = 0;

 private:
  int battle_ = 0;

  // Runs active skill 1, 2 or 3 (numbered from one, as the notes keep them) with `force`.
  void RunNotedSkill(int skill, int force);

  // Raises of the own board still under way, and its order before the first of them.
  int raise_count_ = 0;
  int saved_z_order_ = 0;
};
