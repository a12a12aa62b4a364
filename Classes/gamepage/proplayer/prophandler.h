#ifndef COVEN_GAMEPAGE_PROPLAYER_PROPHANDLER_H_
#define COVEN_GAMEPAGE_PROPLAYER_PROPHANDLER_H_

#include "engine/base/point.h"
#include "engine/base/ref.h"

class Prop;

// A side's effect handler: plays the flight of every removed prop and applies its effect when
// the flight lands. The board hands each removed prop over while it still has its kind and
// strong flag.
class PropHandler : public engine::Ref {
 public:
  virtual void RunAnimation(const Prop* prop, const engine::Point& centre) = 0;
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_PROPHANDLER_H_
