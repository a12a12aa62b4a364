/*
 * Checks how posts travel from the notification centre to its observers. Observers register under
 * an address and a notification name, and a post calls the matching ones in turn before it
 * returns. Callbacks append to a shared log, so its contents show both who was called and in what
 * order. The harder cases change the registrations from inside a callback, free an observer, or
 * post again during a post.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/notificationcenter.h"
#include "engine/platform/headless/harness.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

class NotificationTest : public ::testing::Test {
 protected:
  NotificationCenter* center() { return NotificationCenter::SharedInstance(); }
  HeadlessHarness harness_;  // starts and ends every case with an empty centre
  Log log_;
  // Only the addresses matter: each variable stands for one observer, and its value is not used.
  int a_ = 0, b_ = 0, c_ = 0;
};

// b registers before a and is therefore called first. A post without an object delivers 0, and the
// observer of another name hears nothing.
TEST_F(NotificationTest, ObserversHearPostsInRegistrationOrderWithTheObject) {
  center()->AddObserver(
      &b_, [&](uintptr_t o) { log_.push_back("b " + std::to_string(o)); }, "kPause");
  center()->AddObserver(
      &a_, [&](uintptr_t o) { log_.push_back("a " + std::to_string(o)); }, "kPause");
  center()->AddObserver(
      &c_, [&](uintptr_t) { log_.push_back("c"); }, "kOther");
  center()->PostNotification("kPause", 3);
  center()->PostNotification("kPause");
  EXPECT_EQ(log_, Log({"b 3", "a 3", "b 0", "a 0"}));
}

// An observer registered with an object hears only posts carrying that same value, so the post
// with 1 skips a. An observer without one hears every post of the name.
TEST_F(NotificationTest, ObjectFilterAndPointerObjects) {
  int source = 0;
  center()->AddObserver(
      &a_, [&](uintptr_t) { log_.push_back("only from source"); }, "kGameResult",
      reinterpret_cast<uintptr_t>(&source));
  center()->AddObserver(
      &b_, [&](uintptr_t o) { log_.push_back(o ? "any, with object" : "any"); }, "kGameResult");
  center()->PostNotification("kGameResult", 1);
  center()->PostNotification("kGameResult", &source);
  EXPECT_EQ(log_, Log({"any, with object", "only from source", "any, with object"}));
}

TEST_F(NotificationTest, RemovalDuringAPost) {
  // a removes b (not yet called) and itself; c is added during the post and waits for the next.
  center()->AddObserver(
      &a_,
      [&](uintptr_t) {
        log_.push_back("a");
        center()->RemoveObserver(&b_, "n");
        // The callback goes on after dropping its own registration and still uses its captures, so
        // the callable has to stay alive until it returns.
        center()->RemoveAllObservers(&a_);
        center()->AddObserver(
            &c_, [&](uintptr_t) { log_.push_back("c"); }, "n");
      },
      "n");
  center()->AddObserver(
      &b_, [&](uintptr_t) { log_.push_back("b"); }, "n");
  center()->PostNotification("n");
  EXPECT_EQ(log_, Log({"a"}));
  center()->PostNotification("n");
  EXPECT_EQ(log_, Log({"a", "c"}));
  EXPECT_FALSE(center()->HasObserver(&a_, "n"));
  // The return value is the number of registrations removed, here the single one that the callback
  // made for c.
  EXPECT_EQ(center()->RemoveAllObservers(&c_), 1);
}

TEST_F(NotificationTest, AFreedNodeStopsObserving) {
  struct Listener : Node {
    int* heard;
    void OnPost(uintptr_t) { ++*heard; }
  };
  int heard = 0;
  // Not autoreleased, so the test holds the only reference and Release() below destroys the node
  // at once. Its registration must go with it, or the second post would call into freed memory.
  auto* listener = new Listener();
  listener->heard = &heard;
  center()->AddObserver(listener, &Listener::OnPost, "kPause");
  center()->PostNotification("kPause");
  listener->Release();
  center()->PostNotification("kPause");
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(center()->HasObserver(listener, "kPause"));
}

// The inner post completes inside the outer callback instead of being queued, which is why "inner"
// stands between the two outer lines. The listener is a plain struct, so member observers need not
// be nodes.
TEST_F(NotificationTest, MemberObserversAndNestedPosts) {
  struct Listener {
    Log* log;
    void OnInner(uintptr_t) { log->push_back("inner"); }
  } listener{&log_};
  center()->AddObserver(&listener, &Listener::OnInner, "inner");
  center()->AddObserver(
      &a_,
      [&](uintptr_t) {
        log_.push_back("outer");
        center()->PostNotification("inner");
        log_.push_back("outer done");
      },
      "outer");
  center()->PostNotification("outer");
  EXPECT_EQ(log_, Log({"outer", "inner", "outer done"}));
}

}  // namespace
}  // namespace engine
