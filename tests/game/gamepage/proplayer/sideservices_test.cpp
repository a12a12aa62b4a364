// What the board forwards between the sides, their witches, HP bars and skill sections.
#include "boardfixture.h"
#include "engine/scene/scene.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/threesection.h"

namespace boardtest {
namespace {

class RecordingBar : public ProgressLayer {
 public:
  static RecordingBar* create() {
    RecordingBar* bar = new RecordingBar();
    bar->init();
    bar->Autorelease();
    return bar;
  }
  int AddProgress(int amount) override {
    changes.push_back(amount);
    return amount;
  }
  int SubProgress(int amount) override {
    changes.push_back(-amount);
    return amount;
  }
  float GetRemainderPercent() const override { return 0.25f; }
  engine::Point GetHPPosition() const override { return engine::Point(11, 22); }
  engine::Point GetPosOfPercent(float percent) const override {
    return engine::Point(100 * percent, 455);
  }
  std::vector<int> changes;
};

class RecordingSections : public ThreeSection {
 public:
  static RecordingSections* create() {
    RecordingSections* sections = new RecordingSections();
    sections->init();
    sections->Autorelease();
    return sections;
  }
  void set_is_end_game(bool b) override { end_game = b; }
  void set_touch_able(bool b) override { touch_able = b; }
  void AddSkillValue(int amount) override { points += amount; }
  engine::Point GetRingCenter() const override { return engine::Point(700, 130); }
  bool end_game = false;
  bool touch_able = true;
  int points = 0;
};

// Doubles healing and halves damage; may be made unhurtable.
class AdjustingWitch : public RecordingWitch {
 public:
  void WillAddHP(int* amount) override { *amount *= 2; }
  void WillSubHP(int* amount) override { *amount /= 2; }
  void set_can_be_hurt(bool b) { can_be_hurt_ = b; }
};

class SideServicesTest : public BoardTest {
 protected:
  TestBoard* MakeSide(Witch* witch) {
    TestBoard* board = TestBoard::create(PropLayer::PropLayerInfo(3, witch, &oppo_witch_));
    scene_->AddChild(board);
    bar_ = RecordingBar::create();
    sections_ = RecordingSections::create();
    board->AddChild(bar_);
    board->AddChild(sections_);
    board->set_hp_progress(bar_);
    board->set_three_section(sections_);
    return board;
  }
  RecordingBar* bar_ = nullptr;
  RecordingSections* sections_ = nullptr;
};

TEST_F(SideServicesTest, HpChangesPassThroughTheOwnWitch) {
  AdjustingWitch witch;
  TestBoard* board = MakeSide(&witch);
  EXPECT_EQ(witch.prop_layer(), board);
  board->AddHPValue(10);
  board->SubHPValue(30);
  witch.set_can_be_hurt(false);
  board->SubHPValue(30);
  EXPECT_EQ(bar_->changes, (std::vector<int>{20, -15}));
  EXPECT_FLOAT_EQ(board->GetHPPercent(), 0.25f);
  EXPECT_EQ(board->GetHPPosition(), engine::Point(11, 22));
}

TEST_F(SideServicesTest, SkillSectionsFollowTheBoard) {
  TestBoard* board = MakeSide(&witch_);
  board->AddSkillValue(120);
  board->set_is_end_game(true);
  board->set_touch_able(false);
  EXPECT_EQ(sections_->points, 120);
  EXPECT_TRUE(sections_->end_game);
  EXPECT_FALSE(sections_->touch_able);
  EXPECT_TRUE(board->is_end_game());
  EXPECT_EQ(board->GetThreeSectionCenter(), engine::Point(700, 130));
}

TEST_F(SideServicesTest, RemovedBottlesSplashBloodAtTheEndOfTheBar) {
  TestBoard* board = MakeSide(&witch_);
  for (int x = 0; x < 3; ++x) board->prop_at(x, 0)->FallIn(x, 0, 0, kBottle);
  board->prop_at(3, 0)->FallIn(3, 0, 0, kBook);
  board->prop_at(0, 1)->FallIn(0, 1, 1, kBook);
  board->prop_at(1, 1)->FallIn(1, 1, 1, kKnife);
  board->prop_at(2, 1)->FallIn(2, 1, 1, kBook);
  const size_t children = board->children().size();
  board->DealConnect();
  ASSERT_EQ(board->children().size(), children + 1);
  EXPECT_EQ(board->children().back()->position(), engine::Point(25, 455));
}

}  // namespace
}  // namespace boardtest
