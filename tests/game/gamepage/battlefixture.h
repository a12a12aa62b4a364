#pragma once

#include <string>
#include <vector>

#include "gamepage/gamepage.h"
#include "gamepage/proplayer/proplayer.h"
#include "widgetfixture.h"

class AILayer;
class PlayerLayer;

namespace battletest {

// Six rows written top (row 5) to bottom (row 0), one kind digit per column.
using Rows = std::vector<std::string>;

// A real battle scene on the built assets and the shipped configuration: the store in memory,
// the roster loaded, the rolls made by the random stream under the test's control (no critical
// hit and no dodge unless a test asks for them).
class BattleTest : public widgettest::WidgetTest {
 protected:
  BattleTest();
  ~BattleTest() override;

  // Builds the page for level index `level` (0 to 49) and runs it in scene_; the opponent's
  // timer is held (HoldOpponent) so that its moves do not mix into the test's.
  GamePage* StartBattle(int level = 0, int level_type = 0, bool hold_opponent = true);
  // Steps past the greeting (the boards show and take touches).
  void SkipGreeting();
  // Steps frames until `done` holds; false when it did not within `max_frames`.
  template <class Pred>
  bool StepUntil(Pred done, int max_frames = 1200) {
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      harness_->Step();
    }
    return done();
  }
  void StepSeconds(double seconds);
  static int FramesFor(double seconds);
  // Lays out plain props of these kinds on a board at rest.
  static void SetKinds(PropLayer* board, const Rows& rows);
  // A background without a line and without a possible swap (kinds 0, 1, 2, 4), with knives
  // (kind 3) written at `knives`.
  static Rows Quiet(const std::vector<PropLayer::Cell>& knives = {});
  // The screen point of a cell's centre on a board.
  static engine::Point CellPoint(const PropLayer* board, int x, int y);

  GamePage* page_ = nullptr;
  PlayerLayer* player_ = nullptr;
  AILayer* ai_ = nullptr;
};

}  // namespace battletest
