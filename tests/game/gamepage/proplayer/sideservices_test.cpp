// What the board forwards between the sides, their witches, HP bars and skill sections.
#include <type_traits>

#include "boardfixture.h"
#include "engine/scene/scene.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/threesection.h"

namespace boardtest {
namespace {

// Keeps the amounts that reach the bar after the witch has adjusted them, gains as positive and
// losses as negative numbers. Nothing is clamped and the readings are constants, so the tests can
// expect exact values.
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
  int hp() const override { return 25; }
  float GetRemainderPercent() const override { return 0.25f; }
  engine::Point GetHPPosition() const override { return engine::Point(11, 22); }
  engine::Point GetPosOfPercent(float percent) const override {
    // The x coordinate follows the percentage, so the fixed 0.25 gives (25, 455), the point the
    // splash test looks for.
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
  // Using the skill spends the full sections and keeps the points of the one begun.
  void UseSkill() override { points %= kPointsPerSection; }
  // The index counts from 0, so -1 means that not even one section is full.
  int GetCurrentSection() const override { return points / kPointsPerSection - 1; }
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

// A landing hook called with an amount would turn the amount into a strength flag; the int forms
// are deleted so such a call does not compile, on the board and on a side that brings them in.
template <class T, class Arg, class = void>
struct TakesSubHP : std::false_type {};
// This specialization is chosen only if the call compiles. With an int argument the deleted
// overload is the better match, the substitution fails, and the false primary template remains.
template <class T, class Arg>
struct TakesSubHP<T, Arg, std::void_t<decltype(std::declval<T&>().SubHPValue(std::declval<Arg>()))>>
    : std::true_type {};
template <class T, class Arg, class = void>
struct TakesAddHP : std::false_type {};
template <class T, class Arg>
struct TakesAddHP<T, Arg, std::void_t<decltype(std::declval<T&>().AddHPValue(std::declval<Arg>()))>>
    : std::true_type {};
template <class T, class Arg, class = void>
struct TakesAddSkill : std::false_type {};
template <class T, class Arg>
struct TakesAddSkill<T, Arg,
                     std::void_t<decltype(std::declval<T&>().AddSkillValue(std::declval<Arg>()))>>
    : std::true_type {};

// Each hook must accept a bool and refuse an int. Without the deleted overloads an int would
// quietly convert to bool, and an amount of 10 would count as a strong landing.
template <class Side>
constexpr bool OnlyStrengthReachesTheLandingHooks() {
  return TakesSubHP<Side, bool>::value && !TakesSubHP<Side, int>::value &&
         TakesAddHP<Side, bool>::value && !TakesAddHP<Side, int>::value &&
         TakesAddSkill<Side, bool>::value && !TakesAddSkill<Side, int>::value;
}
static_assert(OnlyStrengthReachesTheLandingHooks<PropLayer>());
// A class that declares its own overload hides the base ones of that name, deleted forms included,
// unless it brings them in with using. The check is therefore repeated on a derived board.
static_assert(OnlyStrengthReachesTheLandingHooks<TestBoard>());

class SideServicesTest : public BoardTest {
 protected:
  // The bar and the sections become children of the board, so the fixture's pointers are only for
  // looking at them and must not outlive it. The board gets its own witch from the caller and the
  // fixture's as the opponent.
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
  // The witch changes the amount before the bar sees it, and the result is what the bar reports:
  // 10 doubles to 20, and a loss of 30 halves to 15.
  EXPECT_EQ(board->GainHP(10), 20);
  EXPECT_EQ(board->LoseHP(30), 15);
  witch.set_can_be_hurt(false);
  EXPECT_EQ(board->LoseHP(30), 0);
  // The blocked loss is missing from the list, so it never reached the bar, not even as a 0.
  EXPECT_EQ(bar_->changes, (std::vector<int>{20, -15}));
  EXPECT_FLOAT_EQ(board->GetHPPercent(), 0.25f);
  EXPECT_EQ(board->GetHPPosition(), engine::Point(11, 22));
}

// The flags start out opposite to the values set here, so the checks pass only if the board really
// hands them on.
TEST_F(SideServicesTest, SkillSectionsFollowTheBoard) {
  TestBoard* board = MakeSide(&witch_);
  board->GainMagic(120);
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
  // Three bottles form a line in the bottom row. The props set around them are of other kinds, so
  // the line ends at column 2 and does not grow upwards at any of its cells.
  for (int x = 0; x < 3; ++x) board->prop_at(x, 0)->FallIn(x, 0, 0, kBottle);
  board->prop_at(3, 0)->FallIn(3, 0, 0, kBook);
  board->prop_at(0, 1)->FallIn(0, 1, 1, kBook);
  board->prop_at(1, 1)->FallIn(1, 1, 1, kKnife);
  board->prop_at(2, 1)->FallIn(2, 1, 1, kBook);
  // Counted after the setup, so that the difference shows only what DealConnect adds: a single
  // node, the splash.
  const size_t children = board->children().size();
  board->DealConnect();
  ASSERT_EQ(board->children().size(), children + 1);
  EXPECT_EQ(board->children().back()->position(), engine::Point(25, 455));
}

}  // namespace
}  // namespace boardtest
