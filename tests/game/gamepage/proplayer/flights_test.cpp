// Flights of removed props: where each kind lands, when, and with which roll.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/notificationcenter.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/animatelayer.h"
#include "gamepage/proplayer/playerhandler.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/prophandler.h"
#include "gamepage/proplayer/raystar.h"
#include "shell/notificationnames.h"
#include "sidefixture.h"

namespace sidetest {
namespace {

int FrameOf(const std::string& event) {
  return std::atoi(event.c_str());
}

class FlightTest : public SideTest {
 protected:
  // The prop in (2, 2) of `side` becomes a `kind` (strong when asked) and is removed.
  // The sides' rolls, then the knives of one elimination, then the side's display, which clears
  // the crit flag at once (and a dodge that has worn off before the knives arrive).
  void Volley(Side* attacker, int plain, int strong, bool crit, bool dodge) {
    Side* target = attacker == player_ ? ai_ : player_;
    attacker->set_is_crit(crit);
    target->set_is_hide(dodge);
    for (int i = 0; i < plain + strong; ++i) Remove(attacker, kKnife, i >= plain, i, 5);
    attacker->set_is_crit(false);
    target->set_is_hide(false);
  }

  Prop* Remove(Side* side, int kind, bool strong, int x = 2, int y = 2) {
    Prop* prop = side->prop_at(x, y);
    prop->FallIn(x, y, y, kind);
    if (strong) prop->set_is_strong(true);
    side->prop_handler()->RunAnimation(prop, side->center_position(x, y));
    return prop;
  }
};

TEST_F(FlightTest, EachKindLandsOnItsTargetWhenItsFlightEnds) {
  const engine::Point kCoinCounter(600, 30);
  struct Case {
    const char* name;
    bool from_player;
    int kind;
    bool strong;
    std::string event;  // what lands (side and event), or "" for nothing
    double seconds;     // after the removal; -1: the book's distance decides
  };
  const double kCoinLight = 10 * 0.03;
  MakeSides();
  engine::NotificationCenter::SharedInstance()->AddObserver(
      this, [&](uintptr_t point) { *reinterpret_cast<engine::Point*>(point) = kCoinCounter; },
      notify::kCoinPosition);
  for (const Case& c : {
           Case{"knife", true, kKnife, false, "ai hit plain", 0.6},
           Case{"strong knife", true, kKnife, true, "ai hit strong", 0.6},
           Case{"key", true, kKey, false, "ai hit strong", 0.6},
           Case{"bottle", true, kBottle, false, "player heal plain", 0.6},
           Case{"strong bottle", true, kBottle, true, "player heal strong", 0.6},
           Case{"handcuff", true, kHandcuff, false, "ai lock plain", 0.5},
           Case{"strong handcuff", true, kHandcuff, true, "ai lock strong", 0.5},
           Case{"book", true, kBook, true, "player skill strong", -1},
           Case{"diamond", true, kDiamond, true, "coin strong", -2},
           Case{"opponent knife", false, kKnife, false, "player hit plain", 0.6},
           Case{"opponent handcuff", false, kHandcuff, false, "player lock plain", 0.5},
           Case{"opponent bottle", false, kBottle, false, "ai heal plain", 0.6},
           Case{"opponent book", false, kBook, false, "ai skill plain", 0},
           Case{"opponent diamond", false, kDiamond, false, "", 0},
       }) {
    SCOPED_TRACE(c.name);
    Side* attacker = c.from_player ? player_ : ai_;
    events_.clear();
    const int start = frame();
    const engine::Point centre = attacker->center_position(2, 2);
    Remove(attacker, c.kind, c.strong);
    double seconds = c.seconds;
    if (seconds == -1) {
      seconds = PropHandler::GetTime(centre, player_->GetThreeSectionCenter(),
                                     PlayerHandler::kBookSpeed) +
                1.0 / 3;
    } else if (seconds == -2) {
      seconds = PropHandler::GetTime(centre, kCoinCounter, PlayerHandler::kCoinSpeed) + kCoinLight;
    }
    StepSeconds(2.5);
    const Events landed = EventsWith(c.event.empty() ? "@" : c.event);
    if (c.event.empty()) {
      EXPECT_TRUE(events_.empty()) << events_.front();
      continue;
    }
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_NEAR(FrameOf(landed[0]) - start, FramesFor(seconds), 1) << landed[0];
    // Nothing else lands, and the opponent's knife shakes the player's board as it arrives.
    const Events shakes = EventsWith("shake");
    if (!c.from_player && c.kind == kKnife) {
      ASSERT_EQ(shakes.size(), 1u);
      EXPECT_NEAR(FrameOf(shakes[0]) - start, FramesFor(0.6), 1);
      EXPECT_EQ(events_.size(), 2u);
    } else {
      EXPECT_EQ(events_.size(), 1u);
    }
  }
}

TEST_F(FlightTest, StrongHandcuffLocksTwoPropsOfTheOtherBoardHalfASecondLater) {
  MakeSides();
  Remove(player_, kHandcuff, true);
  auto locked = [this] {
    int n = 0;
    for (int x = 0; x < 6; ++x) {
      for (int y = 0; y < 6; ++y) n += ai_->prop_at(x, y)->is_locked();
    }
    return n;
  };
  harness_->Step(FramesFor(0.5) - 2);
  EXPECT_EQ(locked(), 0);
  harness_->Step(3);
  EXPECT_EQ(locked(), 2);
}

TEST_F(FlightTest, PlayerPropsSparkleInTheirKindsColours) {
  MakeSides();
  Remove(player_, kBottle, false);
  RayStar* star = nullptr;
  for (int i = 0; i < AnimateLayer::kStarCount; ++i) {
    if (pool_->star(i)->visible()) star = pool_->star(i);
  }
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->position(), player_->center_position(2, 2));
  EXPECT_EQ(star->spark(0)->color(), engine::Color3B(49, 185, 139));
  StepSeconds(0.4);
  EXPECT_FALSE(star->visible());
  for (int i = 0; i < RayStar::kSparks; ++i) EXPECT_FALSE(star->spark(i)->visible());

  // The opponent's props do not sparkle.
  Remove(ai_, kBottle, false);
  for (int i = 0; i < AnimateLayer::kStarCount; ++i) EXPECT_FALSE(pool_->star(i)->visible());
}

// A star keeps its sparks' actions and runs them again: a sparkle after a finished one, or one
// that restarts a star in mid-flight, must fly exactly as the first did.
TEST_F(FlightTest, ASparkleRunAgainFliesAsTheFirst) {
  MakeSides();
  RayStar* star = pool_->star(0);
  auto sparks = [star] {
    std::vector<float> state;
    for (int i = 0; i < RayStar::kSparks; ++i) {
      const engine::Sprite* spark = star->spark(i);
      state.insert(state.end(), {spark->position().x, spark->position().y, spark->scale_x(),
                                 spark->rotation(), spark->visible() ? 1.0f : 0.0f});
    }
    return state;
  };
  const engine::Point centre(200, 150);
  star->RunAnimation(centre, 1);
  harness_->Step(8);
  const std::vector<float> first = sparks();
  StepSeconds(0.4);
  EXPECT_FALSE(star->visible());
  star->RunAnimation(centre, 1);
  harness_->Step(8);
  EXPECT_EQ(sparks(), first);
  star->RunAnimation(centre, 1);
  harness_->Step(8);
  EXPECT_EQ(sparks(), first);
  StepSeconds(0.4);
  EXPECT_FALSE(star->visible());
  for (int i = 0; i < RayStar::kSparks; ++i) EXPECT_FALSE(star->spark(i)->visible());
}

TEST_F(FlightTest, EachKnifeCarriesTheRollOfItsVolleyToItsLanding) {
  // Knife damage 10: a plain knife 10, a strong one 15, doubled when critical; the figure the
  // side shows for a volley of k knives, s strong, is 2f(k - s) + 3fs when critical.
  struct Case {
    const char* name;
    bool from_player;
    bool crit;
    bool dodge;
    bool with_pool;
    int damage;
    double seconds;  // when the damage is taken
  };
  for (const Case& c : {
           Case{"critical volley", true, true, false, true, 50, 0.6},
           Case{"plain volley", true, false, false, true, 25, 0.6},
           Case{"dodged volley", false, false, true, true, 0, 0.6},
           Case{"opponent volley", false, false, false, true, 25, 0.6},
           Case{"critical volley, no pool", true, true, false, false, 50, 0},
           Case{"dodged volley, no pool", false, false, true, false, 0, 0},
       }) {
    SCOPED_TRACE(c.name);
    TearDownSides();
    MakeSides(nullptr, nullptr, c.with_pool);
    Side* attacker = c.from_player ? player_ : ai_;
    Side* target = c.from_player ? ai_ : player_;
    Volley(attacker, 1, 1, c.crit, c.dodge);
    if (c.seconds > 0) {
      harness_->Step(FramesFor(c.seconds) - 1);
      EXPECT_EQ(target->damage_taken(), 0);
      harness_->Step(2);
    }
    EXPECT_EQ(target->damage_taken(), c.damage);
    StepSeconds(1);
    EXPECT_EQ(target->damage_taken(), c.damage);
    EXPECT_EQ(EventsWith("hit").size(), 2u);
  }
}

TEST_F(FlightTest, AVolleyKeepsItsOwnRollWhileAnotherIsInTheAir) {
  MakeSides();
  // A critical volley, then 0.37 s later the next elimination's plain one: 20 + 10.
  Volley(player_, 1, 0, true, false);
  StepSeconds(0.37);
  Volley(player_, 1, 0, false, false);
  StepSeconds(1);
  EXPECT_EQ(ai_->damage_taken(), 30);

  // An opponent volley that is not dodged still hurts while the dodge of a later one holds.
  Volley(ai_, 1, 0, false, false);
  StepSeconds(0.3);
  Volley(ai_, 1, 0, false, true);
  player_->set_is_hide(true);
  StepSeconds(1);
  EXPECT_EQ(player_->damage_taken(), 10);
  EXPECT_TRUE(player_->is_hide());  // the side's own flag is left as the side set it
  EXPECT_EQ(EventsWith("player hit plain dodged").size(), 1u);
}

TEST(FlightGeometryTest, AnglesAndTimesOfFlights) {
  const float nan = std::nanf("");
  struct Case {
    engine::Point to;
    float angle;
    float time;  // at 100 units a second from (10, 10)
  };
  for (const Case& c : {Case{{110, 10}, 0, 1}, Case{{10, 60}, 90, 0.5f}, Case{{10, -40}, -90, 0.5f},
                        Case{{-90, 10}, 180, 1}, Case{{60, -40}, -45, 0.70710678f},
                        // No distance, or a target that is no point (a bar of no HP): no turn
                        // and no flight time.
                        Case{{10, 10}, 0, 0}, Case{{nan, 10}, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
    EXPECT_NEAR(PropHandler::GetAngle(engine::Point(10, 10), c.to), c.angle, 1e-3);
    EXPECT_NEAR(PropHandler::GetTime(engine::Point(10, 10), c.to, 100), c.time, 1e-5);
  }
}

}  // namespace
}  // namespace sidetest
