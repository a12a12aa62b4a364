// The two health bars: segments, the point the flights aim at, and the result they announce.
#include <gtest/gtest.h>

#include <cmath>

#include "../widgetfixture.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/aiprogress.h"
#include "gamepage/proplayer/cmyprogresstimer.h"
#include "gamepage/proplayer/playerprogress.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

using widgettest::WidgetTest;

// Drives the player's and the opponent's health bars through hits and heals and checks what they
// show, where flights aim and which result they announce. Each bar splits its HP into a lower and
// an upper segment of half the maximum. HP changes at once while the segments follow over some
// frames, so the tests read HP directly but step the harness before reading percentages.
class HealthBarTest : public WidgetTest {
 protected:
  template <class Bar>
  Bar* Make(int maximum) {
    // The bar is added to the scene, so the returned pointer is only borrowed.
    Bar* bar = Bar::create(maximum);
    scene_->AddChild(bar);
    return bar;
  }
  static float Lower(const ProgressLayer* bar) { return bar->GetProgressTimer()[0]->percentage(); }
  static float Upper(const ProgressLayer* bar) { return bar->GetProgressTimer()[1]->percentage(); }
};

TEST_F(HealthBarTest, SegmentsFollowTheHpAcrossTheMiddle) {
  struct Step {
    int change;  // negative: a hit
    int taken;   // what the bar reports as gained or lost
    int hp;
    float lower;
    float upper;
    bool upper_active;
  };
  // Each row starts from the HP the row before left. With halves of 50, 70 HP fills the lower
  // segment and 20 / 50 = 40% of the upper, and 40 HP leaves 40 / 50 = 80% of the lower. A full
  // segment reads 99.9, not 100.
  const Step steps[] = {
      {-30, 30, 70, 99.9f, 40, true},    {-30, 30, 40, 80, 0, false},
      {100, 60, 100, 99.9f, 99.9f, true}, {-10, 10, 90, 99.9f, 80, true},
      {-200, 90, 0, 0, 0, false},         {-5, 0, 0, 0, 0, false},
      {30, 30, 30, 60, 0, false},
  };
  PlayerProgress* bar = Make<PlayerProgress>(100);
  EXPECT_EQ(bar->half_hp(), 50);
  EXPECT_FLOAT_EQ(Lower(bar), 99.9f);
  EXPECT_FLOAT_EQ(Upper(bar), 99.9f);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.change);
    // Both calls return the change really made: healing 100 at 40 HP gives 60, and a hit of 200 at
    // 90 HP takes 90.
    EXPECT_EQ(s.change < 0 ? bar->SubProgress(-s.change) : bar->AddProgress(s.change), s.taken);
    EXPECT_EQ(bar->hp(), s.hp);
    EXPECT_EQ(bar->upper_active(), s.upper_active);
    harness_->StepSeconds(0.5);
    EXPECT_NEAR(Lower(bar), s.lower, 0.01);
    EXPECT_NEAR(Upper(bar), s.upper, 0.01);
  }
}

TEST_F(HealthBarTest, CrossingDownEmptiesTheUpperSegmentFirst) {
  AIProgress* bar = Make<AIProgress>(100);
  bar->SubProgress(60);
  // From 100 to 40 HP both segments must move, one after the other: after 0.2 s the upper is empty
  // and the lower still full, and only then does the lower sink to 80%.
  harness_->StepSeconds(0.2);
  EXPECT_NEAR(Upper(bar), 0, 0.01);
  EXPECT_NEAR(Lower(bar), 99.9, 0.01);
  harness_->StepSeconds(0.25);
  EXPECT_NEAR(Lower(bar), 80, 0.01);
}

TEST_F(HealthBarTest, FlightsAimAtTheMovingEndOfTheActiveSegment) {
  struct Case {
    int hp;
    float player_x;  // design units
    float ai_x;
  };
  // The player's end runs from x = 340 when empty to 60 when full, and the opponent's mirrors it
  // about 400. At 75 HP the upper segment is half full: 340 - 280 / 2 = 200. At exactly 50 the
  // full lower segment is the active one, so the aim is back at 60.
  const Case cases[] = {{100, 60, 740}, {75, 200, 600}, {50, 60, 740}, {25, 200, 600},
                        {0, 340, 460}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    PlayerProgress* player = Make<PlayerProgress>(100);
    AIProgress* ai = Make<AIProgress>(100);
    player->SubProgress(100 - c.hp);
    ai->SubProgress(100 - c.hp);
    // No frame has been stepped since the hit, so the aim comes from the new HP and not from the
    // segment still on its way.
    EXPECT_FLOAT_EQ(player->GetHPPosition().x, c.player_x * WindowUtil::scale_x);
    EXPECT_FLOAT_EQ(ai->GetHPPosition().x, c.ai_x * WindowUtil::scale_x);
    EXPECT_FLOAT_EQ(player->GetHPPosition().y, player->GetProgressTimer()[0]->position_y());
    // Despite its name the value is a fraction: 75 HP of 100 gives 0.75.
    EXPECT_FLOAT_EQ(player->GetRemainderPercent(), c.hp / 100.0f);
  }
}

TEST_F(HealthBarTest, OddAndTinyMaximums) {
  PlayerProgress* odd = Make<PlayerProgress>(101);
  // Half of 101 is 50 in whole numbers and the fraction is taken of twice that, so a fresh bar
  // reads 101 / 100.
  EXPECT_FLOAT_EQ(odd->GetRemainderPercent(), 1.01f);
  EXPECT_EQ(odd->AddProgress(5), 0);  // the first heal caps at 2 x 50
  EXPECT_EQ(odd->hp(), 100);
  for (int maximum : {1, 0, -3}) {
    SCOPED_TRACE(maximum);
    PlayerProgress* tiny = Make<PlayerProgress>(maximum);
    EXPECT_TRUE(std::isfinite(tiny->GetRemainderPercent()));
    EXPECT_TRUE(std::isfinite(tiny->GetHPPosition().x));
    tiny->AddProgress(4);
    // The half is held at 1 or more, which caps HP at 2 and keeps the divisions finite.
    EXPECT_EQ(tiny->hp(), 2);
    harness_->Step();
  }
}

TEST_F(HealthBarTest, AnEmptiedBarAnnouncesItsResultOnce) {
  Listen({"kGameResult"});
  PlayerProgress* player = Make<PlayerProgress>(100);
  AIProgress* ai = Make<AIProgress>(100);
  player->SubProgress(60);
  harness_->StepSeconds(0.1);
  player->SubProgress(60);  // emptied twice within 0.2 s
  harness_->director()->scheduler()->set_time_scale(0);
  harness_->StepSeconds(1);
  EXPECT_TRUE(heard_.empty());  // a paused battle holds the announcement
  harness_->director()->scheduler()->set_time_scale(1);
  // Once time runs again the held announcement comes within 0.3 s, and the two emptying hits
  // together yield one.
  harness_->StepSeconds(0.3);
  player->SubProgress(5);  // a late hit on an empty bar
  harness_->StepSeconds(0.3);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0].second, static_cast<uintptr_t>(gameconfig::kPlayerLose));

  ai->SubProgress(99);
  harness_->StepSeconds(0.3);
  // The list is never cleared, so this is still the player's result; 1 HP left must not announce
  // anything.
  EXPECT_EQ(heard_.size(), 1u);  // not empty yet
  ai->SubProgress(1);
  harness_->StepSeconds(0.3);
  ASSERT_EQ(heard_.size(), 2u);
  EXPECT_EQ(heard_[1].second, static_cast<uintptr_t>(gameconfig::kPlayerWin));
}

TEST_F(HealthBarTest, TheGreetingsBarFadesWithItsPicture) {
  CMyProgressTimer* timer = CMyProgressTimer::create(SpriteUtil::GetSprite("prop/progbar0.png"));
  timer->set_opacity(40);
  EXPECT_EQ(timer->sprite()->opacity(), 40);
}

TEST_F(HealthBarTest, Picture) {
  StartCapture();
  PlayerProgress* player = Make<PlayerProgress>(100);
  AIProgress* ai = Make<AIProgress>(100);
  // 70 HP shows a partly filled upper segment, 30 HP an empty upper and a partly filled lower one.
  player->SubProgress(30);
  ai->SubProgress(70);
  harness_->StepSeconds(0.5);
  SaveShot("healthbars");
}

}  // namespace
