// A random user for crash hunting: taps, drags, long presses, a second finger, presses that
// never end, the back key, background and foreground, the clock frozen and started again, all
// from its own seeded generator so that a finding replays exactly.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/touchdispatcher.h"
#include "engine/platform/headless/harness.h"

namespace monkey {

// The seeds a monkey test runs with: its own fixed ones, or those of the environment variable
// COVEN_MONKEY_SEEDS for every monkey test at once, as "7", "3,8,20" or a range "100-199".
inline std::vector<unsigned> Seeds(std::vector<unsigned> fixed) {
  const char* given = std::getenv("COVEN_MONKEY_SEEDS");
  if (given == nullptr || *given == '\0') return fixed;
  std::vector<unsigned> seeds;
  std::stringstream items(given);
  std::string item;
  const std::regex seed_or_range("([0-9]{1,9})(-([0-9]{1,9}))?");
  while (std::getline(items, item, ',')) {
    std::smatch match;
    if (!std::regex_match(item, match, seed_or_range)) {
      ADD_FAILURE() << "COVEN_MONKEY_SEEDS=\"" << given << "\": \"" << item
                    << "\" is neither a seed nor a range FIRST-LAST";
      return {};
    }
    const unsigned first = std::stoul(match[1]);
    const unsigned last = match[3].matched ? std::stoul(match[3]) : first;
    for (unsigned seed = first; seed <= last; ++seed) seeds.push_back(seed);
  }
  return seeds;
}

class Monkey {
 public:
  // Called after every action; a scene that ended (the back key on a first screen) can be run
  // again from here.
  using AfterAction = std::function<void()>;

  Monkey(engine::HeadlessHarness* harness, unsigned seed) : harness_(harness), random_(seed) {}

  void Run(int actions, const AfterAction& after_action = {}) {
    for (int i = 0; i < actions; ++i) {
      OneAction();
      if (after_action) after_action();
    }
    // Let go of everything and come back to normal time before the caller looks.
    EndSecondFinger();
    if (finger_down_) harness_->TouchUp(point_);
    finger_down_ = false;
    if (in_background_) harness_->Foreground();
    in_background_ = false;
    scheduler()->set_time_scale(1.0f);
    harness_->Step(2);
  }

 private:
  static constexpr int kSecondFingerId = 1 << 20;

  engine::Scheduler* scheduler() const { return harness_->director()->scheduler(); }
  engine::TouchDispatcher* touches() const { return harness_->director()->touch_dispatcher(); }

  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // Mostly on the screen, now and then a little off it.
  engine::Point RandomPoint() {
    const engine::Size frame = harness_->director()->frame_size();
    std::uniform_real_distribution<float> x(-0.025f * frame.width, 1.025f * frame.width);
    std::uniform_real_distribution<float> y(-0.04f * frame.height, 1.04f * frame.height);
    return engine::Point(x(random_), y(random_));
  }
  // Within about a cell of the board from p.
  engine::Point Near(const engine::Point& p) {
    const float reach = 0.11f * harness_->director()->frame_size().width;
    std::uniform_real_distribution<float> d(-reach, reach);
    return engine::Point(p.x + d(random_), p.y + d(random_));
  }

  void OneAction() {
    switch (Roll(16)) {
      case 0:
      case 1:
      case 2:
        harness_->Tap(RandomPoint());
        break;
      case 3:
      case 4: {
        const engine::Point from = RandomPoint();
        harness_->Drag(from, Roll(2) ? Near(from) : RandomPoint(), 1 + Roll(8));
        break;
      }
      case 5:  // a finger goes down and stays for now
        if (!finger_down_) {
          point_ = RandomPoint();
          harness_->TouchDown(point_);
          finger_down_ = true;
        }
        break;
      case 6:
        if (finger_down_) {
          point_ = Near(point_);
          harness_->TouchMove(point_);
        }
        break;
      case 7:  // the finger lifts, is cancelled, or is forgotten (a touch that never ends)
        if (finger_down_) {
          const int how = Roll(3);
          if (how == 0) harness_->TouchUp(point_);
          if (how == 1) harness_->TouchCancel(point_);
          finger_down_ = false;
        }
        break;
      case 8:  // a second finger: down, moves, up, each step now and then
        if (!second_down_) {
          second_point_ = RandomPoint();
          touches()->TouchesBegan(kSecondFingerId, second_point_);
          second_down_ = true;
        } else if (Roll(2)) {
          second_point_ = Near(second_point_);
          touches()->TouchesMoved(kSecondFingerId, second_point_);
        } else {
          EndSecondFinger();
        }
        break;
      case 9:
        harness_->Back();
        break;
      case 10:
        if (in_background_) {
          harness_->Foreground();
        } else {
          harness_->Background();
          finger_down_ = false;  // going to the background cancels the touch
        }
        in_background_ = !in_background_;
        break;
      case 11:
        scheduler()->set_time_scale(scheduler()->time_scale() == 0.0f ? 1.0f : 0.0f);
        break;
      default:
        harness_->Step(1 + Roll(Roll(4) == 0 ? 40 : 6));
        break;
    }
  }

  void EndSecondFinger() {
    if (!second_down_) return;
    touches()->TouchesEnded(kSecondFingerId, second_point_);
    second_down_ = false;
  }

  engine::HeadlessHarness* harness_;
  std::mt19937 random_;
  bool finger_down_ = false;
  engine::Point point_;
  bool second_down_ = false;
  engine::Point second_point_;
  bool in_background_ = false;
};

}  // namespace monkey
