#pragma once

#include <random>

#include "engine/base/point.h"
#include "engine/scene/node.h"

class GamePage;
class PlayerLeadLayer;

// The player's side playing itself (the desktop program's --autoplay): at a human pace (a move
// every 1 to 3 s) it taps the move finder's swap, casts a full skill section and, after a
// moment, presses the button a guide waits for. In the guided first battle it makes each step's
// scripted move once the step is shown. Every press goes through the same touch path a finger
// takes. It never buys the hint.
class Autoplayer : public engine::Node {
 public:
  static constexpr float kGuidePressSeconds = 1.0f;

  static Autoplayer* create(GamePage* page, unsigned seed);
  void Update(float dt) override;

 private:
  Autoplayer() = default;
  // A touch down and up at a screen point, as a finger gives it.
  static void Tap(const engine::Point& point);
  void ScheduleNextMove(double now);
  // The shown step's move of the guided battle (the skill at its last step).
  static void PlayStep(PlayerLeadLayer* lead);

  GamePage* page_ = nullptr;  // borrowed: the page is this node's parent
  std::mt19937 random_;
  double next_move_ = 0;
  double guide_seen_ = -1;
  bool section_refused_ = false;
};
