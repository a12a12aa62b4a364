#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/layer.h"
#include "engine/scene/spritebatch.h"

class RayStar;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The battle's pools of effect sprites, drawn through one batch: 60 plain sprites that the prop
// flights and witch skills borrow, and 40 sparkles. While on the stage it answers
// "kGetAvailableNode" and "kGetAvailableStar", whose object points at the Sprite* or RayStar*
// that receives the answer: the first free member (hidden, carrying no flight) from the pool's
// rotating index on, or the member at the index when all are busy. A member carrying a flight
// that is handed out again lands that flight first, so no effect is lost to a burst.
class AnimateLayer : public engine::Layer {
 public:
  static constexpr int kNodeCount = 60;
  static constexpr int kStarCount = 40;

  static AnimateLayer* create();
  bool init() override;

  void OnEnter() override;
  void OnExit() override;

  // Hides the whole pool; Resume shows it again. The members keep their own visibility and
  // actions, so a flight that ends while the pool is hidden (a guide does not stop time) stays
  // hidden, and one still going shows again.
  void Pause();
  void Resume();
  bool is_paused() const { return !batch_->visible(); }

  engine::Sprite* node(int i) const { return nodes_[i]; }
  RayStar* star(int i) const { return stars_[i]; }

  // The flight `member` carries lands with `landing`; the member keeps it until Land runs it
  // (the flight reached that point, or the member is taken over).
  static void SetLanding(engine::Node* member, std::function<void()> landing);
  // Runs and forgets the member's landing; nothing when it has none.
  static void Land(engine::Node* member);
  // The rotating indices back to 0 (tests, a new start).
  static void Reset();

 private:
  AnimateLayer() = default;

  void AnswerNode(uintptr_t answer);
  void AnswerStar(uintptr_t answer);

  engine::SpriteBatch* batch_ = nullptr;
  engine::Sprite* nodes_[kNodeCount] = {};
  RayStar* stars_[kStarCount] = {};
};
