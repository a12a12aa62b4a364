/*
 * Turns removed props into effects: RunAnimation picks a flight by kind, the flight borrows
 * sprites through PoolSprite, and LandingOf ties the effect to the sprite's arrival. Knives and
 * keys hit the other board, bottles heal the owner, handcuffs lock an opposing prop, and books act
 * at once. What a landing needs is copied or stored at launch, because the prop and the sides'
 * flags may have changed by then. The ring of handcuff orders and the cuff's flight scale are
 * shared by the handlers of both sides until Reset clears them.
 */
#include "gamepage/proplayer/prophandler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/action/actions.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/services.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/animatelayer.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/proplayer.h"
#include "shell/notificationnames.h"
#include "util/animateutil.h"
#include "util/windowutil.h"

namespace {

// A flying cuff keeps a pointer to its record, so the ring must hold more records than there are
// handcuff flights under way at once; the 41st order reuses the first record.
constexpr int kHandcuffRing = 40;
constexpr float kPi = 3.14159265358979f;

// Knife: the slash at the cell, then the blade's flight to the bar and its burst there.
constexpr int kSlashFrames = 6;
constexpr float kSlashFrameSeconds = 0.07f;
constexpr float kKnifeGrowSeconds = 0.22f;
constexpr float kKnifeShowDelay = 0.2f;
constexpr int kKnifeBurstFrames = 13;
constexpr float kKnifeBurstFrameSeconds = 0.03f;
constexpr float kEaseRate = 3.0f;
// Handcuff: the cuff closes at the cell and reopens over the target while a second one flies.
constexpr float kCuffPulseSeconds = 0.1333333f;
constexpr float kCuffFadeSeconds = 0.3f;
constexpr float kCuffJumpDelay = 1.0f / 15.0f;
constexpr float kCuffFlightDelay = 1.0f / 6.0f;
constexpr float kCuffFlightSeconds = 1.0f / 3.0f;

HandCuffInfo handcuff_ring[kHandcuffRing];
int handcuff_index = 0;
// The flying cuff's scale, taken on the first handcuff flight of the process.
float handcuff_flight_scale = 0;

float ButtonScale() {
  return WindowUtil::button_scale;
}

engine::Animate* AnimationOf(const char* prefix, int frames, float seconds) {
  return engine::Animate::create(AnimateUtil::GetAnimation(prefix, frames, seconds, 0));
}

}  // namespace

PropHandler::PropHandler(PropLayer* owner) : owner_(owner) {
  // Reset is static, so the registered call does not depend on this handler still being alive.
  engine::Services::AddResetHandler(&PropHandler::Reset);
}

PropHandler::~PropHandler() = default;

void PropHandler::RunAnimation(const Prop* prop, const engine::Point& centre) {
  switch (prop->kind()) {
    case kBook:
      RunBookAnimation(prop, centre);
      break;
    case kBottle:
      RunBottleAnimatin(prop, centre);
      break;
    case kDiamond:
      RunCoinAnimation(prop, centre);
      break;
    case kKnife:
      RunKnifeAnimation(prop, centre);
      break;
    case kHandcuff:
      RunHandcuffAnimation(prop, centre);
      break;
    case kKey:
      RunKeyAnimation(prop, centre);
      break;
    default:
      break;
  }
}

void PropHandler::RunKnifeAnimation(const Prop* prop, const engine::Point& centre) {
  StartVolleyKnife(centre, prop->is_strong());
}

void PropHandler::RunKeyAnimation(const Prop* prop, const engine::Point& centre) {
  (void)prop;
  // A key hurts like a strong knife.
  StartVolleyKnife(centre, true);
}

void PropHandler::StartVolleyKnife(const engine::Point& centre, bool strong) {
  PropLayer* oppo = owner_->oppo_layer();
  // Both rolls are read at launch and captured by value, since the flags can change during the 0.6
  // s flight. The landing also captures this, so the handler must live until the knife arrives.
  const bool crit = owner_->is_crit();
  const bool dodged = oppo && oppo->is_hide();
  RunKnifeAnimation(centre, [this, crit, dodged, strong] { HitWithRoll(crit, dodged, strong); });
}

void PropHandler::RunKnifeAnimation(const engine::Point& centre, Landing hit) {
  PropLayer* oppo = owner_->oppo_layer();
  // Without an opposing board the target is the start itself: GetAngle gives 0 and the knife stays
  // where it is, but the landing still runs.
  const engine::Point target = oppo ? oppo->GetHPPosition() : centre;
  const float bs = ButtonScale();

  // The slash is only decoration of 6 * 0.07 = 0.42 s and carries no landing, so a missing sprite
  // is skipped here.
  if (engine::Sprite* slash = PoolSprite(nullptr, centre)) {
    slash->RunAction(engine::Sequence::create(
        {AnimationOf("anim/knife/a", kSlashFrames, kSlashFrameSeconds), engine::Hide::create()}));
  }

  engine::Sprite* knife = PoolSprite("anim/knife/attack.png", centre);
  if (!knife) {
    hit();
    return;
  }
  knife->set_scale(owner_->GetScaleFactor() * bs);
  knife->set_rotation(-GetAngle(centre, target));
  knife->set_visible(false);
  // The landing sits between the move and the burst, so the hit falls at 0.6 s while the burst
  // runs on for 13 * 0.03 = 0.39 s before the sprite hides.
  engine::FiniteTimeAction* flight = engine::Sequence::create(
      {engine::EaseIn::create(engine::MoveTo::create(kFlightSeconds, target), kEaseRate),
       LandingOf(knife, std::move(hit)),
       AnimationOf("anim/knife/aa", kKnifeBurstFrames, kKnifeBurstFrameSeconds),
       engine::Hide::create()});
  // Three tracks run side by side: the flight, the growth to button scale within 0.22 s, and the
  // knife's appearance after 0.2 s, a third of the way through its flight time.
  knife->RunAction(
      engine::Spawn::create({flight, engine::ScaleTo::create(kKnifeGrowSeconds, bs),
                             engine::Sequence::create({engine::DelayTime::create(kKnifeShowDelay),
                                                       engine::Show::create()})}));
}

void PropHandler::RunBookAnimation(const Prop* prop, const engine::Point& centre) {
  (void)centre;
  owner_->AddSkillValue(prop->is_strong());
}

void PropHandler::RunCoinAnimation(const Prop* prop, const engine::Point& centre) {
  (void)prop;
  (void)centre;
}

void PropHandler::RunBottleAnimatin(const Prop* prop, const engine::Point& centre) {
  // Copied now, because the prop may already have fallen in as a new piece when the bottle lands.
  const bool strong = prop->is_strong();
  engine::Sprite* bottle = PoolSprite("nothing.png", centre);
  if (!bottle) {
    AddHP(strong);
    return;
  }
  const float scale = owner_->GetScaleFactor() * ButtonScale();
  bottle->set_scale(scale);
  // Shrinking and moving take the same time, so the bottle reaches 0.6 of its size just as it
  // arrives at the owner's own bar.
  bottle->RunAction(engine::Spawn::create(
      {engine::ScaleTo::create(kFlightSeconds, 0.6f * scale),
       engine::Sequence::create(
           {engine::EaseIn::create(engine::MoveTo::create(kFlightSeconds, owner_->GetHPPosition()),
                                   kEaseRate),
            LandingOf(bottle, [this, strong] { AddHP(strong); }), engine::Hide::create()})}));
}

void PropHandler::RunHandcuffAnimation(const Prop* prop, const engine::Point& centre) {
  PropLayer* oppo = owner_->oppo_layer();
  if (!oppo) return;
  HandCuffInfo* info = GetAvailableHandcuffInfo();
  // The cell is chosen at launch rather than at landing, because both cuffs below need it as their
  // target.
  oppo->GetLockInfo(info);
  info->is_strong = prop->is_strong();

  const float bs = ButtonScale();
  const float s1 = owner_->GetScaleFactor() * bs;
  const float s2 = oppo->GetScaleFactor() * bs;
  const engine::Point target = oppo->center_position(info->x, info->y);
  // Zero means not taken yet. With side scales of 1.0 and 0.5 the value becomes 0.8, and later
  // flights from either side use it as well.
  if (handcuff_flight_scale == 0) handcuff_flight_scale = 0.8f * std::max(s1, s2);

  if (engine::Sprite* cuff = PoolSprite("anim/hcl.png", centre)) {
    cuff->set_scale(0.3f * s1);
    // This cuff stays at its own cell for 0.133 + 0.3 + 0.067 = 0.5 s and then jumps to the
    // target. The fade leaves it transparent and enlarged, so the zero-length fade-in and scaling
    // must restore it before it closes again.
    cuff->RunAction(engine::Sequence::create({
        engine::ScaleTo::create(kCuffPulseSeconds, s1),
        FadeOutScaling(kCuffFadeSeconds, 2 * s1),
        engine::DelayTime::create(kCuffJumpDelay),
        engine::Place::create(target),
        engine::FadeIn::create(0),
        engine::ScaleTo::create(0, 0.3f * s2),
        engine::ScaleTo::create(kCuffPulseSeconds, s2),
        FadeOutScaling(kCuffFadeSeconds, 2 * s2),
        engine::Hide::create(),
    }));
  }

  engine::Sprite* flying = PoolSprite("anim/hcl.png", centre);
  if (!flying) {
    LockOppoProp(info);
    return;
  }
  flying->set_scale(handcuff_flight_scale);
  flying->set_visible(false);
  // The delay of 1/6 s and the flight of 1/3 s add up to 0.5 s, so the lock lands just as the
  // first cuff appears over the same cell.
  flying->RunAction(engine::Sequence::create({
      engine::DelayTime::create(kCuffFlightDelay),
      engine::Show::create(),
      engine::Spawn::create({engine::RotateBy::create(kCuffFlightSeconds, 360),
                             engine::MoveTo::create(kCuffFlightSeconds, target)}),
      LandingOf(flying, [this, info] { LockOppoProp(info); }),
      engine::Hide::create(),
  }));
}

void PropHandler::HitWithRoll(bool crit_roll, bool dodged, bool strong) {
  PropLayer* oppo = owner_->oppo_layer();
  if (!oppo) return;
  // The sides read the rolls from these flags when a knife lands; the flags themselves follow
  // the sides' own displays, so they are put back afterwards.
  const bool crit = owner_->is_crit();
  const bool hide = oppo->is_hide();
  // Example: a critical knife lands after its side's flag has gone back to false; the flag is true
  // during SubOppoHP and false again afterwards. Changes SubOppoHP itself makes to either flag are
  // overwritten by the restore.
  owner_->set_is_crit(crit_roll);
  oppo->set_is_hide(dodged);
  SubOppoHP(strong);
  owner_->set_is_crit(crit);
  oppo->set_is_hide(hide);
}

void PropHandler::SubOppoHP(bool strong) {
  if (PropLayer* oppo = owner_->oppo_layer()) oppo->SubHPValue(strong);
}

void PropHandler::AddHP(bool strong) {
  owner_->AddHPValue(strong);
}

void PropHandler::LockOppoProp(HandCuffInfo* info) {
  if (PropLayer* oppo = owner_->oppo_layer()) oppo->LockPropWithInfo(info);
}

engine::FiniteTimeAction* PropHandler::LandingOf(engine::Node* node, Landing landing) {
  // The landing is registered while the action is being built, not when it is reached, so call
  // this only for a flight that starts straight away.
  AnimateLayer::SetLanding(node, std::move(landing));
  return engine::CallFunc::create([node] { AnimateLayer::Land(node); });
}

HandCuffInfo* PropHandler::GetAvailableHandcuffInfo() {
  // The record comes with its old contents, so the caller has to fill it. After index 39 the next
  // one is (39 + 1) % 40 = 0.
  HandCuffInfo* info = &handcuff_ring[handcuff_index];
  handcuff_index = (handcuff_index + 1) % kHandcuffRing;
  return info;
}

engine::Sprite* PropHandler::PoolSprite(const char* frame, const engine::Point& at) {
  engine::Sprite* sprite = GetAvailableNode();
  if (!sprite) return nullptr;
  // The reset comes first because it stops actions left from an earlier flight, which could go on
  // moving the sprite or changing its picture.
  ResetNode(sprite);
  if (frame) sprite->set_display_frame_name(frame);
  sprite->set_position(at);
  return sprite;
}

engine::FiniteTimeAction* PropHandler::FadeOutScaling(float seconds, float scale) {
  // The node ends fully transparent, so a sequence that shows it again needs a fade-in first.
  return engine::Spawn::create(
      {engine::FadeOut::create(seconds), engine::ScaleTo::create(seconds, scale)});
}

engine::Sprite* PropHandler::GetAvailableNode() {
  engine::Sprite* answer = nullptr;
  // The address of the local pointer travels with the notification, and the pool writes its sprite
  // there. The answer must therefore arrive before this call returns; with no observer the pointer
  // stays null.
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kGetAvailableNode,
                                                                 &answer);
  return answer;
}

void PropHandler::ResetNode(engine::Sprite* node) {
  node->StopAllActions();
  node->set_rotation(0);
  node->set_scale(ButtonScale());
  node->set_opacity(255);
  node->set_color(engine::kColorWhite);
  node->set_visible(true);
}

float PropHandler::GetTime(const engine::Point& from, const engine::Point& to, float speed) {
  const float distance = std::hypot(to.x - from.x, to.y - from.y);
  // The negated comparisons also catch NaN, which a test for <= 0 would let through. From (0, 0)
  // to (30, 40) at speed 100 the result is 50 / 100 = 0.5 s.
  if (!(distance > 0) || !(speed > 0) || !std::isfinite(distance)) return 0;
  return distance / speed;
}

float PropHandler::GetAngle(const engine::Point& from, const engine::Point& to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float distance = std::hypot(dx, dy);
  if (!(distance > 0) || !std::isfinite(distance)) return 0;
  // Rounding can push the quotient just past 1, where acos yields NaN, hence the clamp. As acos
  // covers only 0 to 180 degrees, the sign of dy separates above from below: (0, 0) to (0, -10)
  // gives 90, returned as -90.
  const float degrees = std::acos(std::clamp(dx / distance, -1.0f, 1.0f)) * 180 / kPi;
  return dy < 0 ? -degrees : degrees;
}

void PropHandler::Reset() {
  handcuff_index = 0;
  handcuff_flight_scale = 0;
  // The records are blanked in place, so pointers held by landings stay valid but see default
  // contents.
  for (HandCuffInfo& info : handcuff_ring) info = HandCuffInfo();
}
