#ifndef COVEN_GAMEPAGE_PROPLAYER_AIHANDLER_H_
#define COVEN_GAMEPAGE_PROPLAYER_AIHANDLER_H_

#include "gamepage/proplayer/prophandler.h"

// The opponent's effect handler: its books add their magic at once without a flight, its
// diamonds are lost, and each of its knives shakes the player's board as it arrives.
class AIHandler : public PropHandler {
 public:
  static AIHandler* create(PropLayer* owner);

  void RunBookAnimation(const Prop* prop, const engine::Point& centre) override;
  void RunCoinAnimation(const Prop* prop, const engine::Point& centre) override;

  // Posts "kShake": the player's board frame shakes.
  void ShakePlayerWoodRect();

 protected:
  void StartVolleyKnife(const engine::Point& centre, bool strong) override;

 private:
  explicit AIHandler(PropLayer* owner) : PropHandler(owner) {}
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_AIHANDLER_H_
