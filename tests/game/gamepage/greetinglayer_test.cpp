// The greeting: both sides' values, the stronger side's stamp and the timeline.
#include "gamepage/greetinglayer.h"

#include <gtest/gtest.h>

#include "data/config.h"
#include "data/tempforce.h"
#include "engine/core/director.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/sprite.h"
#include "gamepage/gameconfig.h"
#include "util/windowutil.h"
#include "widgetfixture.h"
#include "witch/commonwitch.h"

namespace {

using widgettest::WidgetTest;

// Every number label under `node`, depth first: the skill levels, then the passive values.
void CollectNumbers(const engine::Node* node, std::vector<std::string>* out) {
  for (const engine::Node* child : node->children()) {
    // A label is taken before its own children, which fixes the order the tests rely on: for a
    // witch, entries 0 to 2 are skill levels and entry 3 is the first passive value.
    if (auto* label = dynamic_cast<const engine::LabelAtlas*>(child))
      out->push_back(label->string());
    CollectNumbers(child, out);
  }
}

std::vector<std::string> Numbers(const engine::Node* node) {
  std::vector<std::string> out;
  CollectNumbers(node, &out);
  return out;
}

// The locks over the skill slots under `node`, shown or not, in slot order.
std::vector<bool> Locks(const engine::Node* node) {
  std::vector<bool> locks;
  const engine::SpriteFrame* slot_frame =
      engine::SpriteFrameCache::SharedInstance()->SpriteFrameByName("introduce/skillbg.png");
  for (const engine::Node* child : node->children()) {
    auto* slot = dynamic_cast<const engine::Sprite*>(child);
    // A slot is recognised by its background picture, and its lock is read as the fourth child, so
    // the order in which the layer adds a slot's children matters here. Only direct children of
    // the half are searched.
    if (slot && slot->IsFrameDisplayed(slot_frame)) locks.push_back(slot->children()[3]->visible());
  }
  return locks;
}

class GreetingLayerTest : public WidgetTest {
 protected:
  // Skill 1 stays locked, and skill 2 and passive 1 get levels of their own, so a mix-up between
  // slots shows in the expected numbers.
  GreetingLayerTest() {
    witch_->set_id(0);
    witch_->set_skill_unlocked(0, true);
    witch_->set_skill_unlocked(2, true);
    witch_->set_active_skill(2, 3);
    witch_->set_passive_skill(1, 4);
  }
  // Gives back the reference that came with new.
  ~GreetingLayerTest() override { witch_->Release(); }
  GreetingLayer* Make(int level, int level_type) {
    GreetingLayer* greeting =
        GreetingLayer::create(GreetingLayer::GreetingInfo(witch_, level, level_type));
    scene_->AddChild(greeting, GreetingLayer::kZOrder);
    return greeting;
  }
  // Gives the player's witch passive values of these four amounts.
  void SetPlayerValues(const std::vector<int>& values) {
    for (int i = 0; i < 4; ++i) {
      // The amount is written at the level the witch has now, level 4 for passive 1, so it must be
      // set before the greeting is made.
      config::SetWitchPassiveForceValue(0, i, witch_->GetPassiveSkill(i), values[i]);
    }
  }
  CommonWitch* witch_ = new CommonWitch();
};

TEST_F(GreetingLayerTest, BothSidesShowTheirValuesAndTheStrongerOneIsStamped) {
  struct Case {
    const char* name;
    int level;
    int level_type;
    std::vector<int> player_values;
    std::vector<std::string> oppo_numbers;
    int oppo_total;
    float stamp_x;
  };
  // Each value is cut to a whole number before the sum. Normal multiplies by 1.2: 14, 58, 9, 742
  // become 16, 69, 10, 890, which add up to 985, where the raw sum 823 x 1.2 would give 987. Equal
  // totals stamp the player at 290; one point less moves the stamp to 530. A witch's three skill
  // levels are not part of her total: 20 + 60 + 12 + 1300 = 1392.
  const Case cases[] = {
      // Level 4: 10, 46, 7, 514 at 1.3 (10 x 1.3 is 13, not 12.99...).
      {"plain, hard", 3, 2, {1, 1, 1, 1}, {"13", "59", "9", "668"}, 749, 530},
      // Level 10: 14, 58, 9, 742.
      {"plain, normal", 9, 1, {500, 485, 0, 0}, {"16", "69", "10", "890"}, 985, 290},
      {"plain, easy, equal totals", 9, 0, {823, 0, 0, 0}, {"14", "58", "9", "742"}, 823, 290},
      {"plain, easy, one short", 9, 0, {822, 0, 0, 0}, {"14", "58", "9", "742"}, 823, 530},
      // Level 15: witch 1 with her levels as stored, values unchanged by the difficulty.
      {"witch", 14, 2, {1, 1, 1, 1}, {"1", "1", "1", "20", "60", "12", "1300"}, 1392, 530},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPlayerValues(c.player_values);
    GreetingLayer* greeting = Make(c.level, c.level_type);
    // Stored skill levels 0, 0 and 3 are shown one higher; the passive values follow as they are.
    std::vector<std::string> player = {"1", "1", "4"};
    for (int v : c.player_values) player.push_back(std::to_string(v));
    EXPECT_EQ(Numbers(greeting->player_half()), player);
    EXPECT_EQ(Locks(greeting->player_half()), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Numbers(greeting->oppo_half()), c.oppo_numbers);
    // Seven numbers mean a witch, with three skill slots, all open, and four passives. A plain
    // opponent has four numbers and no slots.
    EXPECT_EQ(Locks(greeting->oppo_half()),
              std::vector<bool>(c.oppo_numbers.size() == 7 ? 3 : 0, false));
    EXPECT_EQ(greeting->oppo_total(), c.oppo_total);
    EXPECT_FLOAT_EQ(greeting->strong_mark()->position_x(), c.stamp_x * WindowUtil::scale_x);
    greeting->RemoveFromParent();
  }
}

TEST(PowerRateTest, APlainOpponentsValueIsCutFromTheExactProduct) {
  struct Case {
    int value, level_type, scaled;
  };
  // Whole products must not lose one to binary rounding: 90 x 1.3 is 117 and 5 x 1.2 is 6. Real
  // fractions are cut, 25 x 1.3 = 32.5 to 32. Type 9 has no rate, so 7 stays 7.
  for (const Case& c : {Case{90, 2, 117}, Case{25, 2, 32}, Case{10, 2, 13}, Case{742, 2, 964},
                        Case{5, 1, 6}, Case{58, 1, 69}, Case{7, 0, 7}, Case{7, 9, 7}}) {
    EXPECT_EQ(gameconfig::ApplyPowerRate(c.value, c.level_type), c.scaled) << c.value;
  }
}

TEST_F(GreetingLayerTest, AnOpponentsPendingForceValueGoesBackIntoItsRowsFirst) {
  const config::TempForceOwner opponent{false, 1, 0};
  const config::TempForceOwner player{true, 1, 2};
  // Level index 14 is held by witch 1, so this parked value belongs to the opponent about to be
  // shown.
  config::ParkTempForceValue(opponent, 33);
  // The row holds 80 while 40 is parked, so putting the player's value back by mistake would
  // change the last check to 40.
  config::SetWitchPassiveForceValue(1, 0, 2, 80);
  config::ParkTempForceValue(player, 40);
  GreetingLayer* greeting = Make(14, 0);
  // Index 3 comes after the three skill levels: her first passive, now 33 instead of the 20 the
  // level normally shows.
  EXPECT_EQ(Numbers(greeting->oppo_half())[3], "33");
  EXPECT_EQ(config::GetTempForceValue(opponent), 0);
  EXPECT_EQ(config::GetWitchAIValue(14, 1), 33);
  // The player's witch's parked value is hers to put back, not the greeting's.
  EXPECT_EQ(config::GetTempForceValue(player), 40);
  EXPECT_EQ(config::GetPassiveForceValue(1, 0, 2), 80);
}

TEST_F(GreetingLayerTest, ThePiecesComeAndGoOnTheirTimeline) {
  // A wider screen, so the scale factors differ from 1.
  harness_->director()->set_frame_size(engine::Size(1280, 720));
  // The scale factors have to be worked out again after the size change and before the greeting
  // places its pieces.
  WindowUtil::DoInit();
  const float sx = WindowUtil::scale_x;
  GreetingLayer* greeting = Make(0, 1);
  std::vector<engine::Node*> rollers;
  engine::ProgressTimer* scroll = nullptr;
  for (engine::Node* child : greeting->children()) {
    if (auto* bar = dynamic_cast<engine::ProgressTimer*>(child)) scroll = bar;
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    // The rollers are told apart by their width of 34; the count checked below catches another
    // sprite of that width.
    if (sprite && sprite->content_size().width == 34) rollers.push_back(sprite);
  }
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(rollers.size(), 2u);

  struct Moment {
    double at;
    float player_x;  // design units
    float oppo_x;
    bool scroll_shown;
    float scroll_percent;  // -1: opening
    float roller_offset;   // -1: moving
    bool stamp_shown;
  };
  const Moment moments[] = {
      {0.0, -360, 360, false, 0, 0, false},  {0.32, 0, 0, true, -1, -1, false},
      {0.84, 0, 0, true, 99, 100, true},     {1.45, 0, 0, true, 99, 100, true},
      {1.8, -343, 343, true, 99, 100, true},
  };
  double now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // The moments are absolute times, so only the difference is stepped: from 0.32 to 0.84 that is
    // 0.52 s.
    harness_->StepSeconds(m.at - now);
    now = m.at;
    EXPECT_NEAR(greeting->player_half()->position_x(), m.player_x * sx, 0.5);
    EXPECT_NEAR(greeting->oppo_half()->position_x(), m.oppo_x * sx, 0.5);
    EXPECT_EQ(scroll->visible(), m.scroll_shown);
    // At a moment marked -1 the scroll is still opening, so neither its percentage nor the rollers
    // are compared.
    if (m.scroll_percent >= 0) {
      EXPECT_NEAR(scroll->percentage(), m.scroll_percent, 0.01);
      // 640 is the middle of the 1280 wide screen, and the rollers stand at equal distances on
      // either side of it.
      EXPECT_NEAR(rollers[0]->position_x(), 640 + m.roller_offset * sx, 0.5);
      EXPECT_NEAR(rollers[1]->position_x(), 640 - m.roller_offset * sx, 0.5);
    }
    EXPECT_EQ(greeting->strong_mark()->visible(), m.stamp_shown);
  }
  // Every piece has faded by 1.77 s; only the shade stays.
  for (engine::Node* child : greeting->children()) {
    // The halves leave by sliding, 343 of their 360 units by now, so their opacity is not checked.
    if (child == greeting->player_half() || child == greeting->oppo_half()) continue;
    // For the scroll the fade is read from the timer's inner sprite, not from the timer node.
    EXPECT_EQ(dynamic_cast<engine::ProgressTimer*>(child) ? scroll->sprite()->opacity()
                                                          : child->opacity(),
              0);
  }
  EXPECT_EQ(greeting->opacity(), 178);
}

TEST_F(GreetingLayerTest, ValuesTheTablesDoNotHaveAreNotRead) {
  witch_->set_passive_skill(0, 12);  // beyond the table: its highest level
  GreetingLayer* greeting = Make(3, 0);
  EXPECT_EQ(Numbers(greeting->player_half())[3],
            std::to_string(config::GetPassiveForceValue(0, 0, config::kPassiveLevelNum - 1)));
  witch_->set_id(CommonWitch::kCommonWitchId);  // no witch of the roster
  greeting = Make(3, 7);                        // and no such difficulty
  EXPECT_TRUE(greeting->player_half()->children().empty());
  EXPECT_EQ(greeting->player_total(), 0);
  // Difficulty 7 has no rate, so the table values show unscaled: 46 stays 46, not the 59 of hard.
  EXPECT_EQ(Numbers(greeting->oppo_half()), (std::vector<std::string>{"10", "46", "7", "514"}));
  EXPECT_TRUE(Make(5, 0)->oppo_half()->children().empty());  // a chest level: no opponent
}

TEST_F(GreetingLayerTest, Picture) {
  StartCapture();
  Make(14, 2);
  // One second lies between the stamp's appearance and the halves' leaving, so the picture has
  // every piece in place.
  harness_->StepSeconds(1.0);
  SaveShot("greeting_witch_level");
  scene_->RemoveAllChildren();
  Make(9, 1);
  harness_->StepSeconds(1.0);
  SaveShot("greeting_plain_level");
}

}  // namespace
