#pragma once

#include "witch/witch.h"

// The plain (monster) opponent: a witch without skills whose operations do nothing.
class CommonWitch : public Witch {
 public:
  static constexpr int kCommonWitchId = 5;

  CommonWitch();

  void Reset() override {}
  void UseActiveSkillOne(int) override {}
  void UseActiveSkillTwo(int) override {}
  void UseActiveSkillThree(int) override {}
  void SubOppoHP(engine::Node*, void*) override {}
};
