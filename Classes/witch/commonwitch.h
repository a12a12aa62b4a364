#pragma once

#include "witch/witch.h"

// The plain (monster) opponent: a witch without skills whose operations do nothing (a new battle
// only forgets the knives of the last one's anger attack).
class CommonWitch : public Witch {
 public:
  static constexpr int kCommonWitchId = 5;

  CommonWitch();

  void Reset() override { ForgetLastBattle(); }
  void UseActiveSkillOne(int) override {}
  void UseActiveSkillTwo(int) override {}
  void UseActiveSkillThree(int) override {}
};
