#include "witch/witch.h"

void Witch::ImFree() {
  RunNotedSkill(unfinished_self_skill_, unfinished_self_value_);
}

void Witch::OppoIsFree() {
  RunNotedSkill(unfinished_oppo_skill_, unfinished_oppo_value_);
}

void Witch::UseActiveSkill(int index, int force) {
  switch (index) {
    case 0:
      UseActiveSkillOne(force);
      break;
    case 1:
      UseActiveSkillTwo(force);
      break;
    case 2:
      UseActiveSkillThree(force);
      break;
    default:
      break;
  }
}

void Witch::ResetUnfinishedNote() {
  unfinished_self_skill_ = 0;
  unfinished_oppo_skill_ = 0;
}

void Witch::RunNotedSkill(int skill, int force) {
  UseActiveSkill(skill - 1, force);
}
