/*
 * Checks what the base witch does on behalf of its subclasses: picking a skill by index, running a
 * noted skill when a board becomes free, and passing HP amounts through. A recording subclass
 * takes the casts, so the tests call the base methods and compare the list with the expected
 * skills, forces and order.
 */
#include "witch/witch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "witch/commonwitch.h"

namespace {

// Records the skills cast, as "one:5"; notes are set the way a witch class would.
class SkillWitch : public Witch {
 public:
  void Reset() override {}
  void UseActiveSkillOne(int force) override { cast.push_back("one:" + std::to_string(force)); }
  void UseActiveSkillTwo(int force) override { cast.push_back("two:" + std::to_string(force)); }
  void UseActiveSkillThree(int force) override { cast.push_back("three:" + std::to_string(force)); }
  void SubOppoHP(engine::Node*, void*) override {}
  void Note(int self_skill, int self_value, int oppo_skill, int oppo_value) {
    unfinished_self_skill_ = self_skill;
    unfinished_self_value_ = self_value;
    unfinished_oppo_skill_ = oppo_skill;
    unfinished_oppo_value_ = oppo_value;
  }
  std::vector<std::string> cast;
};

TEST(WitchTest, UseActiveSkillCastsSlotsZeroToTwoOnly) {
  struct Case {
    int index;
    std::vector<std::string> cast;
  };
  // Indexes just past either end, 3 and -1, must cast nothing rather than fall back to a slot.
  for (const Case& c :
       {Case{0, {"one:7"}}, Case{1, {"two:7"}}, Case{2, {"three:7"}}, Case{3, {}}, Case{-1, {}}}) {
    SCOPED_TRACE(c.index);
    SkillWitch witch;
    witch.UseActiveSkill(c.index, 7);
    EXPECT_EQ(witch.cast, c.cast);
  }
}

TEST(WitchTest, FreeBoardsRunTheNotedSkillUntilTheNotesAreReset) {
  SkillWitch witch;
  witch.ImFree();
  witch.OppoIsFree();
  EXPECT_TRUE(witch.cast.empty());

  // Notes number the skills from 1, while UseActiveSkill counts from 0. ImFree runs the self note
  // (skill 3, force 40) and OppoIsFree the opponent note (skill 1, force 9).
  witch.Note(3, 40, 1, 9);
  witch.ImFree();
  witch.OppoIsFree();
  witch.ImFree();  // a note is not used up by running it
  EXPECT_EQ(witch.cast, (std::vector<std::string>{"three:40", "one:9", "three:40"}));

  witch.cast.clear();
  witch.Note(4, 1, 0, 1);  // no such skill
  witch.ImFree();
  witch.OppoIsFree();
  EXPECT_TRUE(witch.cast.empty());

  witch.Note(2, 5, 2, 6);
  witch.ResetUnfinishedNote();
  witch.ImFree();
  witch.OppoIsFree();
  EXPECT_TRUE(witch.cast.empty());
}

TEST(WitchTest, HpHooksLeaveTheAmountAndTheBaseStartsPlain) {
  SkillWitch witch;
  int amount = 30;
  // The hooks get a pointer and so could change the amount; the base versions must keep it at 30.
  witch.WillSubHP(&amount);
  witch.WillAddHP(&amount);
  EXPECT_EQ(amount, 30);
  EXPECT_TRUE(witch.can_be_hurt());
  EXPECT_FALSE(witch.is_weaking());
  EXPECT_EQ(witch.prop_layer(), nullptr);
}

TEST(WitchTest, CommonWitchIsNumberFiveAndDoesNothing) {
  CommonWitch* witch = new CommonWitch();
  EXPECT_EQ(witch->id(), 5);
  witch->UseActiveSkill(0, 100);
  witch->Release();
}

}  // namespace
