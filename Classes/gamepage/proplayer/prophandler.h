#ifndef COVEN_GAMEPAGE_PROPLAYER_PROPHANDLER_H_
#define COVEN_GAMEPAGE_PROPLAYER_PROPHANDLER_H_

#include <functional>

#include "engine/base/point.h"
#include "engine/base/ref.h"

class Prop;

namespace engine {
class Sprite;
}

// A side's effect handler: plays the flight of every removed prop and applies its effect when
// the flight lands. The board hands each removed prop over while it still has its kind and
// strong flag. A handler is bound to one board (not owned by it) and owned by that board.
class PropHandler : public engine::Ref {
 public:
  using Landing = std::function<void()>;

  // Starts the effect of a removed prop: the flight of its kind from `centre`.
  virtual void RunAnimation(const Prop* prop, const engine::Point& centre) = 0;
  // Flies one knife from `centre` to the other board's HP bar and runs `hit` when it lands; a
  // flight that cannot be shown (no sprite to borrow) or is cut short still runs `hit`, so every
  // knife that starts deals its damage exactly once.
  virtual void RunKnifeAnimation(const engine::Point& centre, Landing hit) = 0;
  // A spare effect sprite borrowed from the battle's pool, or null when no pool answers. The
  // pool keeps it; the borrower hides it when done.
  virtual engine::Sprite* GetAvailableNode() = 0;
  // Puts a borrowed sprite back into its plain state: no actions, upright, full size, opaque,
  // white, visible.
  virtual void ResetNode(engine::Sprite* node) = 0;

  // Seconds a flight at `speed` units a second takes from `from` to `to`.
  static float GetTime(const engine::Point& from, const engine::Point& to, float speed);
  // The direction from `from` to `to` in degrees from the x axis, counter-clockwise; 0 when the
  // two points are the same.
  static float GetAngle(const engine::Point& from, const engine::Point& to);
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_PROPHANDLER_H_
