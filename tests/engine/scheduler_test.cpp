/*
 * Checks when timers, per-frame updates and actions run, with time counted in harness steps of
 * 1/60 s. The fixture runs a scene holding one node; a test schedules callbacks on it, steps a
 * known number of frames and compares the counts or the order of calls. Callbacks capture locals
 * of the test by reference, so the steps that fire them must happen while those locals are alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/moveby.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/platform/headless/harness.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Keeps timer calls and per-frame updates apart: ticks grows only when Tick is scheduled, updated
// sums the dt passed to Update.
class Ticker : public Node {
 public:
  // The new node goes to the autorelease pool, so the caller must not delete it; adding it to a
  // parent is what keeps it.
  static Ticker* create() {
    auto* t = new Ticker();
    t->init();
    t->Autorelease();
    return t;
  }
  void Tick(float) { ++ticks; }
  void Update(float dt) override { updated += dt; }
  int ticks = 0;
  float updated = 0;
};

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Scene::create();
    node_ = Ticker::create();
    scene_->AddChild(node_);
    harness_.RunScene(scene_);
  }
  Scheduler* scheduler() { return harness_.director()->scheduler(); }

  HeadlessHarness harness_;
  Scene* scene_ = nullptr;
  Ticker* node_ = nullptr;
};

// The repeat count is the number of calls after the first, so repeat 2 gives 3. With a delay of 1
// s and an interval of 0.5 s the calls come at frames 60, 90 and 120. The pairs one frame apart,
// such as 59 and 60 frames for 0.1 s (6 frames each), catch a timer that drifts early or late.
TEST_F(SchedulerTest, TimersFireOnTheirSchedule) {
  struct Case {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    int expected;
  } cases[] = {
      {"every frame", 0, Node::kRepeatForever, 0, 10, 10},
      {"every 0.1 s", 0.1f, Node::kRepeatForever, 0, 60, 10},
      {"every 0.1 s, one frame short", 0.1f, Node::kRepeatForever, 0, 59, 9},
      {"once after 3.5 s, just before", 0, 0, 3.5f, 209, 0},
      {"once after 3.5 s", 0, 0, 3.5f, 210, 1},
      {"once, long after", 0, 0, 1, 600, 1},
      {"delay then interval, repeat 2", 0.5f, 2, 1, 600, 3},
      {"delay then interval, after the delay", 0.5f, 2, 1, 60, 1},
      {"delay then interval, one interval on", 0.5f, 2, 1, 90, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int fired = 0;
    node_->Schedule(
        "t", [&fired](float) { ++fired; }, c.interval, c.repeat, c.delay);
    harness_.Step(c.frames);
    EXPECT_EQ(fired, c.expected);
    // Drops the callback before fired goes out of scope and frees the key "t" for the next case.
    node_->Unschedule("t");
  }
}

// A call scheduled from inside a running timer has to wait for the next frame. Frame 1 therefore
// logs only the two outer entries, and "inner" follows in frame 2.
TEST_F(SchedulerTest, OnceWithNoDelayRunsOnTheNextFrameNotInsideTheCall) {
  std::vector<std::string> log;
  node_->Schedule(
      "outer",
      [&](float) {
        log.push_back("outer");
        node_->ScheduleOnce(
            "inner", [&](float) { log.push_back("inner"); }, 0);
        log.push_back("outer done");
      },
      0, 0, 0);
  node_->ScheduleOnce(&Ticker::Tick, 0);
  EXPECT_EQ(node_->ticks, 0);
  harness_.Step(1);
  EXPECT_EQ(log, std::vector<std::string>({"outer", "outer done"}));
  EXPECT_EQ(node_->ticks, 1);
  harness_.Step(1);
  EXPECT_EQ(log.back(), "inner");
  // More frames must add nothing, since each of these calls is due once.
  harness_.Step(5);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(node_->ticks, 1);
  EXPECT_FALSE(node_->IsScheduled(&Ticker::Tick));
}

// Timers change the list of timers while it is being walked. "second" and "other" are gone before
// their turn in the very first frame, so neither count leaves 0.
TEST_F(SchedulerTest, RemovalDuringAnUpdateTakesEffectAtOnce) {
  Ticker* other = Ticker::create();
  scene_->AddChild(other);
  int first = 0, second = 0, others = 0;
  // The first timer removes the second, and the other node (freeing it) with its timer.
  bool removed = false;
  node_->Schedule("first", [&](float) {
    ++first;
    node_->Unschedule("second");
    // The node is freed by the first call, so the pointer must not be used in later frames; the
    // flag sees to that.
    if (!removed) other->RemoveFromParent(true);
    removed = true;
  });
  node_->Schedule("second", [&](float) { ++second; });
  other->Schedule("other", [&](float) { ++others; });
  harness_.Step(3);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(others, 0);

  // A timer unscheduling itself, and a node freed by its own timer.
  int self = 0;
  node_->Schedule("self", [&](float) {
    ++self;
    node_->Unschedule("self");
  });
  Ticker* doomed = Ticker::create();
  scene_->AddChild(doomed);
  // The node owning this timer goes away while its callback is still running.
  doomed->Schedule("die", [doomed](float) { doomed->RemoveFromParent(true); });
  harness_.Step(3);
  EXPECT_EQ(self, 1);
  // Only the fixture's own node is left, as other and doomed have both been removed.
  EXPECT_EQ(scene_->children_count(), 1u);
}

// At normal speed 16 frames pass before the freeze and 15 after it, 31 in all. The 0.5 s timer is
// due at 30, so it fires once, and only if the frozen frames counted for nothing.
TEST_F(SchedulerTest, TimeScaleZeroFreezesTimersUpdatesAndActions) {
  int fired = 0;
  node_->Schedule(
      "t", [&](float) { ++fired; }, 0.5f);
  node_->ScheduleUpdate();
  node_->RunAction(MoveBy::create(1, Point(60, 0)));
  harness_.Step(16);
  float moved = node_->position().x;
  float updated = node_->updated;
  scheduler()->set_time_scale(0);
  harness_.Step(600);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(node_->position().x, moved);
  EXPECT_EQ(node_->updated, updated);
  // A call scheduled once with no delay still runs: leaving a paused battle depends on it.
  bool left = false;
  node_->ScheduleOnce("leave", [&](float) { left = true; }, 0);
  harness_.Step(1);
  EXPECT_TRUE(left);
  scheduler()->set_time_scale(1);
  harness_.Step(15);
  EXPECT_EQ(fired, 1);
  // The move covers 60 points in 60 frames. It stands at 30 after 31 frames, so one of them does
  // not advance it.
  EXPECT_NEAR(node_->position().x, 30, 0.01f);
  harness_.Step(30);
  EXPECT_EQ(node_->position().x, 60);
}

// Both the nodes and the timer are registered in the opposite order to the expected one. The order
// must therefore come from the rules: timers first, then updates from the lowest priority number
// to the highest.
TEST_F(SchedulerTest, UpdatesRunInPriorityOrderAfterTimers) {
  std::vector<std::string> order;
  struct Named : Node {
    std::vector<std::string>* out;
    std::string name;
    void Update(float) override { out->push_back(name); }
  };
  Named* late = new Named();
  late->out = &order;
  late->name = "late";
  late->Autorelease();
  Named* early = new Named();
  early->out = &order;
  early->name = "early";
  early->Autorelease();
  scene_->AddChild(late);
  scene_->AddChild(early);
  late->ScheduleUpdateWithPriority(5);
  early->ScheduleUpdateWithPriority(-5);
  node_->Schedule("timer", [&](float) { order.push_back("timer"); });
  harness_.Step(1);
  EXPECT_EQ(order, std::vector<std::string>({"timer", "early", "late"}));
}

}  // namespace
}  // namespace engine
