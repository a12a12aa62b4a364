#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/platform/headless/harness.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/prophandler.h"
#include "gamepage/proplayer/proplayer.h"
#include "witch/witch.h"

namespace boardtest {

using Cell = PropLayer::Cell;

// Six rows written top (row 5) to bottom (row 0), one character per column: a kind digit.
using Rows = std::vector<std::string>;

// Every effect the board starts, in order.
class RecordingHandler : public PropHandler {
 public:
  struct Effect {
    int kind;
    bool strong;
    engine::Point centre;
  };
  void RunAnimation(const Prop* prop, const engine::Point& centre) override {
    effects.push_back({prop->kind(), prop->is_strong(), centre});
  }
  void RunKnifeAnimation(const engine::Point& centre, Landing hit) override {
    effects.push_back({kKnife, false, centre});
    hit();
  }
  engine::Sprite* GetAvailableNode() override { return nullptr; }
  void ResetNode(engine::Sprite*) override {}
  std::vector<Effect> effects;
};

// Counts how often the boards tell the witch that they are at rest.
class RecordingWitch : public Witch {
 public:
  void ImFree() override { ++im_free; }
  void OppoIsFree() override { ++oppo_is_free; }
  void Reset() override {}
  void UseActiveSkillOne(int) override {}
  void UseActiveSkillTwo(int) override {}
  void UseActiveSkillThree(int) override {}
  void SubOppoHP(engine::Node*, void*) override {}
  int im_free = 0;
  int oppo_is_free = 0;
};

// A side that records the hooks the board calls. With `rows` it starts from that arrangement
// instead of a random one; `refills` gives, per column, the kinds that fall in first (random
// ones follow once a column's list is used up).
class TestBoard : public PropLayer {
 public:
  static TestBoard* create(const PropLayerInfo& info, const Rows& rows = {},
                           const std::vector<std::deque<int>>& refills = {});

  using PropLayer::AddHPValue;
  using PropLayer::AddSkillValue;
  using PropLayer::SubHPValue;
  using PropLayer::set_combo_count;
  using PropLayer::set_tip;

  float GetScaleFactor() const override { return 1.0f; }
  void AddSkillValue(bool) override {}
  void AddHPValue(bool) override {}
  void RunHideAnimation() override {}
  void SubHPValue(bool) override {}
  void InitCenterPositions() override;
  void Combo(int n) override {
    combos.push_back(n);
    if (on_combo) on_combo(n);
  }
  void RollCritAndHide() override {
    if (on_roll) on_roll();
  }
  void AddSandProg(int n) override { sand.push_back(n); }
  void ReadyForSwap() override { ++ready_for_swap; }
  void HasNoThreeButHasSolve() override { ++at_rest; }
  void addCritAndHideList() override { ++knife_shows; }
  void GetValidArrange(int (*kinds)[kSize]) override;
  void MoveTogether() override;

  // Test access to the state of a move.
  void set_swap(Cell from, Cell to) { set_swap_cells(from, to); }
  // Lays out kinds on the live board (plain props, no state).
  void SetKinds(const Rows& rows);
  // The board as rows (top first), "*" after strong props.
  std::string Describe() const;

  std::vector<int> combos;
  std::function<void(int)> on_combo;
  std::function<void()> on_roll;
  std::vector<int> sand;
  int ready_for_swap = 0;
  int at_rest = 0;
  int knife_shows = 0;

 private:
  TestBoard() = default;

  Rows rows_;
  std::vector<std::deque<int>> refills_;
};

// A harness with the prop pictures made in memory, a scene, and one test board on it.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest();
  ~BoardTest() override;

  TestBoard* MakeBoard(const Rows& rows = {}, const std::vector<std::deque<int>>& refills = {},
                       int seed = 7);
  // Steps frames until `done` holds; false when it did not within `max_frames`.
  template <class Pred>
  bool StepUntil(Pred done, int max_frames = 600) {
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      harness_->Step();
    }
    return done();
  }
  // Steps past the swap's 0.22 s, to the frame of the first elimination.
  void StepToFirstElimination(TestBoard* board);
  int FramesFor(double seconds) const;

  std::unique_ptr<engine::HeadlessHarness> harness_;
  engine::Scene* scene_ = nullptr;
  RecordingHandler* handler_ = nullptr;
  RecordingWitch witch_;
  RecordingWitch oppo_witch_;
};

// The frame the board's prop texture shows for a picture name.
bool Shows(const Prop* prop, const std::string& frame_name);

}  // namespace boardtest
