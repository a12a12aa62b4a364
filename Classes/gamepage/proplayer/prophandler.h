#pragma once

#include <functional>

#include "engine/base/point.h"
#include "engine/base/ref.h"
#include "gamepage/proplayer/handcuffinfo.h"

class Prop;
class PropLayer;

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace engine

// A side's effect handler: plays the flight of every removed prop and applies its effect when
// the flight lands. The board hands each removed prop over while it still has its kind and
// strong flag. A handler is bound to one board (not owned by it) and owned by that board.
// Flights borrow sprites from the battle's effect pool (AnimateLayer); a flight that cannot be
// shown (no pool on the stage) applies its effect at once, and one cut short by a burst that
// takes its sprite applies it then, so every removed prop has its effect exactly once.
//
// A knife carries the rolls of its volley, made by the sides before its first knife starts (the
// attacker's critical flag, the defender's dodge flag), to its landing, and puts them on the
// boards for the length of its hit; the flags themselves follow the sides' own displays.
class PropHandler : public engine::Ref {
 public:
  using Landing = std::function<void()>;

  // Knives and bottles reach their bar this long after the match; a lock lands after 0.5 s.
  static constexpr float kFlightSeconds = 0.6f;

  ~PropHandler() override;

  // Starts the effect of a removed prop: the flight of its kind from `centre`.
  virtual void RunAnimation(const Prop* prop, const engine::Point& centre);
  // A knife of the current volley: the other side takes one knife hit when it lands.
  virtual void RunKnifeAnimation(const Prop* prop, const engine::Point& centre);
  // Without a flight of their own, books add their magic at once and diamonds are lost.
  virtual void RunBookAnimation(const Prop* prop, const engine::Point& centre);
  virtual void RunBottleAnimatin(const Prop* prop, const engine::Point& centre);
  virtual void RunCoinAnimation(const Prop* prop, const engine::Point& centre);
  // Flies one knife from `centre` to the other board's HP bar and runs `hit` when it lands
  // (witch skills); it carries no roll.
  virtual void RunKnifeAnimation(const engine::Point& centre, Landing hit);
  void RunHandcuffAnimation(const Prop* prop, const engine::Point& centre);
  void RunKeyAnimation(const Prop* prop, const engine::Point& centre);

  // Landing call-backs.
  void SubOppoHP(bool strong);
  void AddHP(bool strong);
  void LockOppoProp(HandCuffInfo* info);

  // A spare effect sprite borrowed from the battle's pool ("kGetAvailableNode"), or null when
  // no pool answers. The pool keeps it; the borrower hides it when done.
  virtual engine::Sprite* GetAvailableNode();
  // Puts a borrowed sprite back into its plain state: no actions, upright, button scale,
  // opaque, white, visible.
  virtual void ResetNode(engine::Sprite* node);

  // `node` carries a flight: `landing` runs when the flight reaches the returned call-back
  // action, or at once when the sprite is taken over by another flight first.
  static engine::FiniteTimeAction* LandingOf(engine::Node* node, Landing landing);
  // The next record of the process-wide ring of lock orders.
  static HandCuffInfo* GetAvailableHandcuffInfo();
  // Seconds a flight at `speed` units a second takes from `from` to `to`; 0 for no distance
  // or a target that is no point.
  static float GetTime(const engine::Point& from, const engine::Point& to, float speed);
  // The direction from `from` to `to` in degrees from the x axis, counter-clockwise (negative
  // below it); 0 when the two points are the same.
  static float GetAngle(const engine::Point& from, const engine::Point& to);
  // Forgets the kept ring index and handcuff scale (tests, a new start).
  static void Reset();

 protected:
  explicit PropHandler(PropLayer* owner = nullptr);

  // A knife (or key) of the current volley starts its flight.
  virtual void StartVolleyKnife(const engine::Point& centre, bool strong);
  // A pool sprite, reset, showing `frame` (when given) at `at`; null without a pool.
  engine::Sprite* PoolSprite(const char* frame, const engine::Point& at);
  // Fades out while scaling to `scale`.
  static engine::FiniteTimeAction* FadeOutScaling(float seconds, float scale);

  PropLayer* owner_;

 private:
  // One knife hit on the other side with its volley's rolls in place.
  void HitWithRoll(bool crit, bool dodged, bool strong);
};
