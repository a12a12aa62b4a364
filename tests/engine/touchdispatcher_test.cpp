/*
 * Sends touches and back-key presses through the dispatchers and compares the log of calls with
 * the expected order. Recorders log what reaches them and can change the registrations from inside
 * a call, which is how changes during dispatch are tested. Later tests use real layers in a
 * headless scene, where being on the stage decides who is registered, and let objects free
 * themselves inside their own handlers. The harness supplies the director and its dispatchers; the
 * last test uses a keypad dispatcher on its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/keypaddelegate.h"
#include "engine/core/keypaddispatcher.h"
#include "engine/core/touch.h"
#include "engine/core/touchdelegate.h"
#include "engine/core/touchdispatcher.h"
#include "engine/platform/headless/harness.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Records every event as "<name> <phase>"; claims when `claims` says so.
struct Recorder : TouchDelegate {
  Recorder(std::string n, std::vector<std::string>* l, bool c = true)
      : name(std::move(n)), log(l), claims(c) {}
  bool TouchBegan(Touch*) override {
    log->push_back(name + " began");
    // The hook runs after the entry is logged and before the claim is returned, so a test can
    // alter the dispatcher in the middle of a dispatch.
    if (on_began) on_began();
    return claims;
  }
  void TouchMoved(Touch*) override { log->push_back(name + " moved"); }
  void TouchEnded(Touch*) override {
    log->push_back(name + " ended");
    if (on_ended) on_ended();
  }
  void TouchCancelled(Touch*) override { log->push_back(name + " cancelled"); }
  std::string name;
  // Borrowed from the test and shared by its recorders, which puts their calls into one sequence.
  std::vector<std::string>* log;
  bool claims;
  std::function<void()> on_began;
  std::function<void()> on_ended;
};

using Log = std::vector<std::string>;

class TouchTest : public ::testing::Test {
 protected:
  TouchDispatcher* dispatcher() { return harness_.director()->touch_dispatcher(); }
  // One whole touch of finger 1: down, a move of 2 to the right unless `move` is false, and up.
  void Touch(bool move = true) {
    dispatcher()->TouchesBegan(1, Point(10, 10));
    if (move) dispatcher()->TouchesMoved(1, Point(12, 10));
    dispatcher()->TouchesEnded(1, Point(12, 10));
  }
  HeadlessHarness harness_;
  Log log_;
};

// In the third case `a` asks to swallow but does not claim, and `b` still gets the touch:
// swallowing takes effect only together with a claim.
TEST_F(TouchTest, PriorityOrderClaimingAndSwallowing) {
  struct Case {
    const char* name;
    bool a_claims, a_swallows, b_claims;
    Log expected;
  } cases[] = {
      {"claim and swallow stops later handlers",
       true,
       true,
       true,
       {"a began", "a moved", "a ended"}},
      {"claim without swallowing shares the touch",
       true,
       false,
       true,
       {"a began", "b began", "a moved", "b moved", "a ended", "b ended"}},
      {"no claim: no moves, no end",
       false,
       true,
       true,
       {"a began", "b began", "b moved", "b ended"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    Recorder a("a", &log_, c.a_claims), b("b", &log_, c.b_claims);
    // Registered in the opposite order: priority decides, lower first.
    dispatcher()->AddTargetedDelegate(&b, 0, true);
    dispatcher()->AddTargetedDelegate(&a, -10, c.a_swallows);
    Touch();
    EXPECT_EQ(log_, c.expected);
    // The recorders live for one pass of the loop, so they must be unregistered before the next
    // one.
    dispatcher()->RemoveAllDelegates();
  }
}

TEST_F(TouchTest, TiesGoInRegistrationOrderAndPriorityCanChange) {
  // None of them claims, so every touch passes through all three and the log shows the plain
  // order.
  Recorder a("a", &log_, false), b("b", &log_, false), c("c", &log_, false);
  dispatcher()->AddTargetedDelegate(&a, 0, true);
  dispatcher()->AddTargetedDelegate(&b, 0, true);
  dispatcher()->AddTargetedDelegate(&c, 0, true);
  Touch(false);
  EXPECT_EQ(log_, Log({"a began", "b began", "c began"}));
  // A modal dialog lifting its menu above itself while both are registered.
  log_.clear();
  dispatcher()->SetPriority(-130, &c);
  EXPECT_EQ(dispatcher()->PriorityOf(&c), -130);
  Touch(false);
  EXPECT_EQ(log_, Log({"c began", "a began", "b began"}));
  // A change made during a touch applies from the next one.
  log_.clear();
  // Here `a` moves itself from 0 to 100 during its own turn. This touch still runs c, a, b; the
  // next one runs c, b, a.
  a.on_began = [&] { dispatcher()->SetPriority(100, &a); };
  Touch(false);
  EXPECT_EQ(log_, Log({"c began", "a began", "b began"}));
  log_.clear();
  a.on_began = nullptr;
  Touch(false);
  EXPECT_EQ(log_, Log({"c began", "b began", "a began"}));
}

TEST_F(TouchTest, RemovalAndAdditionDuringDispatch) {
  Recorder a("a", &log_, false), b("b", &log_), c("c", &log_), late("late", &log_);
  dispatcher()->AddTargetedDelegate(&a, 0, false);
  dispatcher()->AddTargetedDelegate(&b, 1, false);
  // The order is a, b, c by priority, and no handler swallows, so what is missing from the log is
  // due to removal or a refused claim.
  dispatcher()->AddTargetedDelegate(&c, 2, false);
  // `a` removes `b` before its turn and adds a handler that must wait for the next touch;
  // `c` removes itself when the touch ends.
  a.on_began = [&] {
    dispatcher()->RemoveDelegate(&b);
    dispatcher()->AddTargetedDelegate(&late, -5, false);
  };
  c.on_ended = [&] { dispatcher()->RemoveDelegate(&c); };
  Touch();
  // Although `b` would claim, it gets nothing, since it was removed before its turn. `late` has
  // the lowest number but is absent too, and `c` still gets the end in which it removes itself.
  EXPECT_EQ(log_, Log({"a began", "c began", "c moved", "c ended"}));
  EXPECT_FALSE(dispatcher()->HasDelegate(&b));
  EXPECT_FALSE(dispatcher()->HasDelegate(&c));
  log_.clear();
  a.on_began = nullptr;
  Touch(false);
  // `late` claims without swallowing, so `a` is asked as well; `a` refuses and therefore sees no
  // end.
  EXPECT_EQ(log_, Log({"late began", "a began", "late ended"}));
}

TEST_F(TouchTest, ASecondFingerIsIgnored) {
  Recorder a("a", &log_);
  dispatcher()->AddTargetedDelegate(&a, 0, true);
  dispatcher()->TouchesBegan(1, Point(1, 1));
  // Finger 1 is still down, so the whole course of finger 2 is dropped, its end included. The
  // cancel then belongs to finger 1 and clears the active touch.
  dispatcher()->TouchesBegan(2, Point(5, 5));
  dispatcher()->TouchesMoved(2, Point(6, 6));
  dispatcher()->TouchesEnded(2, Point(6, 6));
  dispatcher()->TouchesCancelled(1, Point(1, 1));
  EXPECT_EQ(log_, Log({"a began", "a cancelled"}));
  EXPECT_FALSE(dispatcher()->touch_active());
}

TEST_F(TouchTest, ATouchWhoseEndIsLostDoesNotBlockTheNext) {
  Recorder a("a", &log_);
  dispatcher()->AddTargetedDelegate(&a, 0, true);
  // The same finger (mouse) again: the lost touch is cancelled first.
  dispatcher()->TouchesBegan(0, Point(1, 1));
  dispatcher()->TouchesBegan(0, Point(2, 2));
  dispatcher()->TouchesEnded(0, Point(2, 2));
  EXPECT_EQ(log_, Log({"a began", "a cancelled", "a began", "a ended"}));
  // Going to the background cancels the touch that is down.
  log_.clear();
  harness_.TouchDown(Point(3, 3));
  // The tap that follows must start a touch of its own, which it could not do if the one at (3, 3)
  // still counted as down.
  harness_.Background();
  harness_.Tap(4, 4);
  EXPECT_EQ(log_, Log({"a began", "a cancelled", "a began", "a ended"}));
}

class TouchLayer : public Layer {
 public:
  static TouchLayer* create(Log* log, const char* name) {
    auto* l = new TouchLayer();
    l->init();
    l->log_ = log;
    l->name_ = name;
    // The caller gets no reference of its own: the layer lives until the pool is drained unless a
    // parent or a Retain holds it.
    l->Autorelease();
    return l;
  }
  bool TouchBegan(Touch* touch) override {
    // Logs x in the layer's own space, cut to a whole number, so the entry shows both who was
    // called and how the point was converted.
    log_->push_back(name_ + " began at " + std::to_string(int(ConvertTouchToNodeSpace(touch).x)));
    return true;
  }
  void KeyBackClicked() override { log_->push_back(name_ + " back"); }

 private:
  Log* log_ = nullptr;
  std::string name_;
};

TEST_F(TouchTest, LayersTakeTouchesAndTheBackKeyOnlyOnStage) {
  Scene* scene = Scene::create();
  TouchLayer* low = TouchLayer::create(&log_, "low");
  TouchLayer* high = TouchLayer::create(&log_, "high");
  low->set_touch_enabled(true);
  high->set_touch_enabled(true);
  high->set_touch_priority(-128);
  high->set_keypad_enabled(true);
  // The offset tells the layers apart: a tap at x = 150 is 50 for `high` and 150 for `low`.
  high->set_position(Point(100, 0));
  scene->AddChild(low);
  scene->AddChild(high);
  EXPECT_FALSE(dispatcher()->HasDelegate(high));  // not on the stage yet
  harness_.RunScene(scene);
  harness_.Tap(150, 20);
  harness_.Back();
  // With -128 `high` comes first and swallows the tap, so `low` is not in the log.
  EXPECT_EQ(log_, Log({"high began at 50", "high back"}));
  log_.clear();
  // Switching touches off on the stage takes effect at once and lets the next tap through to
  // `low`.
  high->set_touch_enabled(false);
  harness_.Tap(150, 20);
  EXPECT_EQ(log_, Log({"low began at 150"}));
  high->RemoveFromParent(true);
  harness_.Back();
  // The size is still 1: once off the stage, `high` no longer hears the back key.
  EXPECT_EQ(log_.size(), 1u);
}

// A dialog that closes itself: it is freed by its own removal, then still writes to itself.
class ClosingDialog : public Layer {
 public:
  static ClosingDialog* create(int* closed) {
    auto* d = new ClosingDialog();
    d->init();
    d->closed_ = closed;
    d->set_touch_enabled(true);
    d->set_keypad_enabled(true);
    d->Autorelease();
    return d;
  }
  bool TouchBegan(Touch*) override { return true; }
  void TouchEnded(Touch*) override { Close(); }
  void KeyBackClicked() override { Close(); }
  void Tick(float) { Close(); }

 private:
  void Close() {
    // This may drop the last reference, and the two lines after it still use members. Whoever
    // calls the handler must therefore hold a reference until it returns.
    RemoveFromParent(true);
    ++*closed_;
    state_ = 1;
  }
  int* closed_ = nullptr;
  int state_ = 0;
};

// Covers the three ways into a handler: a touch, the back key and a timer.
TEST_F(TouchTest, HandlersMayFreeThemselvesWhileCalled) {
  int closed = 0;
  Scene* scene = Scene::create();
  harness_.RunScene(scene);
  // A step after each addition drains the autorelease pool: the scene holds the only reference.
  scene->AddChild(ClosingDialog::create(&closed));
  harness_.Step(1);
  harness_.Tap(1, 1);
  scene->AddChild(ClosingDialog::create(&closed));
  harness_.Step(1);
  harness_.Back();
  ClosingDialog* timed = ClosingDialog::create(&closed);
  scene->AddChild(timed);
  timed->ScheduleOnce(&ClosingDialog::Tick, 0.1f);
  // Enough steps for the 0.1 second timer to run out; the first of them also drains the pool.
  harness_.Step(10);
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(scene->children_count(), 0u);
}

TEST_F(TouchTest, AFreedLayerLeavesNoHandlerBehind) {
  Layer* layer = Layer::create();
  // Without this reference the layer would be freed by the pool drain in the next step, before the
  // Release that the test is about.
  layer->Retain();
  dispatcher()->AddTargetedDelegate(layer, 0, true);  // registered by hand, never on the stage
  harness_.director()->keypad_dispatcher()->AddDelegate(layer);
  harness_.Step(1);
  layer->Release();
  // The layer is freed by now, and its address serves only as the key to look for.
  EXPECT_FALSE(dispatcher()->HasDelegate(layer));
  EXPECT_FALSE(harness_.director()->keypad_dispatcher()->HasDelegate(layer));
  // A registration left behind would make these two call into the freed layer.
  harness_.Tap(1, 1);
  harness_.Back();
}

TEST(KeypadDispatcherTest, RemovalDuringDispatch) {
  struct Key : KeypadDelegate {
    std::function<void()> on_back;
    int backs = 0;
    void KeyBackClicked() override {
      ++backs;
      if (on_back) on_back();
    }
  } a, b;
  KeypadDispatcher keypad;
  keypad.AddDelegate(&a);
  keypad.AddDelegate(&b);
  // `a` was added first, so it runs first and takes `b` out before its turn; `b` must then be
  // skipped within the same dispatch.
  a.on_back = [&] { keypad.RemoveDelegate(&b); };
  keypad.DispatchBackClicked();
  EXPECT_EQ(a.backs, 1);
  EXPECT_EQ(b.backs, 0);
  EXPECT_FALSE(keypad.HasDelegate(&b));
}

}  // namespace
}  // namespace engine
