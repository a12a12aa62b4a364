#pragma once

#include "gamepage/proplayer/prophandler.h"

// The player's effect handler: every removed prop also sparkles; books fly to the skill ring
// and diamonds to the diamond counter.
class PlayerHandler : public PropHandler {
 public:
  // Books travel 1000 and diamonds 720 design units a second (times the button scale).
  static constexpr float kBookSpeed = 1000;
  static constexpr float kCoinSpeed = 720;

  static PlayerHandler* create(PropLayer* owner);

  void RunAnimation(const Prop* prop, const engine::Point& centre) override;
  void RunBookAnimation(const Prop* prop, const engine::Point& centre) override;
  void RunCoinAnimation(const Prop* prop, const engine::Point& centre) override;

  // Landing call-backs.
  void AddSkillValue(bool strong);
  // Posts "kAddCoin", non-zero for a strong diamond.
  void AddCoin(bool strong);

  // Forgets the kept targets (the diamond counter, the skill ring) for a new start.
  static void Reset();

 private:
  explicit PlayerHandler(PropLayer* owner) : PropHandler(owner) {}
};
