#pragma once

#include "gamepage/proplayer/prophandler.h"

// The opponent's effect handler: its books add their magic at once without a flight and its
// diamonds are lost (as the base has it), and each of its knives (and keys) shakes the player's
// board as it arrives.
class AIHandler : public PropHandler {
 public:
  static AIHandler* create(PropLayer* owner);

  // Posts "kShake": the player's board frame shakes.
  void ShakePlayerWoodRect();

 protected:
  void StartVolleyKnife(const engine::Point& centre, bool strong) override;

 private:
  explicit AIHandler(PropLayer* owner) : PropHandler(owner) {}
};
