#pragma once

#include <memory>

#include "gamepage/proplayer/shaker.h"

class Prop;

// The shared shakers, one per prop kind.
class PropShaker {
 public:
  static PropShaker* SharedInstance();
  // Frees the shared shakers (the next SharedInstance makes them again); runs with every reset
  // of the engine's services.
  static void Reset();

  // The shaker of the prop's kind shakes the prop's picture.
  void StartShake(Prop* prop);

 private:
  PropShaker();

  static PropShaker* instance_;
  std::unique_ptr<Shaker> shakers_[7];
};
