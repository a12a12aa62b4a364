#pragma once

#include <cstdint>

#include "gamepage/leadscript.h"
#include "gamepage/proplayer/ailayer.h"

// The opponent of the guided first battle: a fixed board with a fixed refill, no move timer,
// and a single move when the player's side asks for it ("kAIStartAttack").
class AILeaderLayer : public AILayer {
 public:
  static AILeaderLayer* create(const AILayerInfo& info);
  bool init(const AILayerInfo& info) override;
  void GetValidArrange(int (*kinds)[kSize]) override;
  void MoveTogether() override;
  void OnEnter() override;
  void OnExit() override;
  void StartAttack(uintptr_t object);

  const leadscript::Refill& refill_counts() const { return refill_counts_; }

 private:
  AILeaderLayer() = default;
  using AILayer::init;

  leadscript::Refill refill_counts_{leadscript::lead_ai_refill};
};
