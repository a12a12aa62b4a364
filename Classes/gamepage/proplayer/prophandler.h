#ifndef COVEN_GAMEPAGE_PROPLAYER_PROPHANDLER_H_
#define COVEN_GAMEPAGE_PROPLAYER_PROPHANDLER_H_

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
// strong flag. Flights borrow sprites from the battle's effect pool (AnimateLayer); without a
// pool on the stage there is no flight and the effect applies at once.
//
// Knives fly in volleys, one per elimination (or key click): the side that removed them rolls
// its critical hit (and the other side its dodge) right after the knives start and seals the
// volley with that roll, which each of its knives carries to its landing. A knife that lands
// before its volley is sealed waits for the seal.
class PropHandler : public engine::Ref {
 public:
  using Landing = std::function<void()>;

  // Knives and bottles reach their bar this long after the match; a lock lands after 0.5 s.
  static constexpr float kFlightSeconds = 0.6f;

  ~PropHandler() override;

  // Plays the flight of a removed prop by its kind.
  virtual void RunAnimation(const Prop* prop, const engine::Point& centre);
  // A knife of the open volley: the other side takes one knife hit when it lands.
  virtual void RunKnifeAnimation(const Prop* prop, const engine::Point& centre);
  virtual void RunBookAnimation(const Prop* prop, const engine::Point& centre) = 0;
  virtual void RunBottleAnimatin(const Prop* prop, const engine::Point& centre);
  virtual void RunCoinAnimation(const Prop* prop, const engine::Point& centre) = 0;
  // The knife flight with the caller's own landing (witch skills); it joins no volley.
  void RunKnifeAnimation(const engine::Point& centre, Landing hit);
  void RunHandcuffAnimation(const Prop* prop, const engine::Point& centre);
  void RunKeyAnimation(const Prop* prop, const engine::Point& centre);

  // The roll of the knives started since the last seal: the critical flag of this side and the
  // dodge flag of the other side that each of them carries to its landing.
  void SealVolley(bool crit, bool dodged);

  // Landing call-backs.
  void SubOppoHP(bool strong);
  void AddHP(bool strong);
  void LockOppoProp(HandCuffInfo* info);

  PropLayer* owner() const { return owner_; }

  // The next record of the process-wide ring of lock orders.
  static HandCuffInfo* GetAvailableHandcuffInfo();
  // A pool sprite from the effect layer on the stage, or null when there is none.
  static engine::Sprite* GetAvailableNode();
  // Stops the sprite's actions and shows it plain: no turn, button scale, opaque, white.
  static void ResetNode(engine::Node* node);
  // Seconds to cover the distance at `speed` units a second; 0 for no distance.
  static float GetTime(const engine::Point& from, const engine::Point& to, float speed);
  // Degrees from the x axis to the direction from `from` to `to`, negative below it.
  static float GetAngle(const engine::Point& from, const engine::Point& to);
  // Forgets the kept ring index and handcuff scale (tests, a new start).
  static void Reset();

 protected:
  explicit PropHandler(PropLayer* owner) : owner_(owner) {}

  // A knife (or key) of the open volley starts its flight.
  virtual void StartVolleyKnife(const engine::Point& centre, bool strong);

  // A pool sprite, reset, showing `frame` (when given) at `at`; null without a pool.
  static engine::Sprite* PoolSprite(const char* frame, const engine::Point& at);
  // Fades out while scaling to `scale`.
  static engine::FiniteTimeAction* FadeOutScaling(float seconds, float scale);
  // `node` carries a flight: `landing` runs when the flight reaches the returned call-back
  // action, or at once when the sprite is taken over by another flight first.
  static engine::FiniteTimeAction* LandingOf(engine::Node* node, Landing landing);

  PropLayer* owner_;

 private:
  struct Volley {
    bool sealed = false;
    bool crit = false;
    bool dodged = false;
    int waiting_plain = 0;
    int waiting_strong = 0;
  };
  static constexpr int kVolleys = 8;

  // The landing of a knife of volley `index`: the hit now, or at the seal.
  void LandInVolley(int index, bool strong);
  // One knife hit on the other side with the volley's roll in place.
  void HitWithRoll(const Volley& volley, bool strong);

  Volley volleys_[kVolleys];
  int open_volley_ = 0;
};

#endif  // COVEN_GAMEPAGE_PROPLAYER_PROPHANDLER_H_
