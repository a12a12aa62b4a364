/*
 * Turns removed props into flights of borrowed pool sprites and credits magic or diamonds when a
 * flight lands. The sprites come from whoever answers the pool notifications; if a book or diamond
 * gets none, its reward is credited at once. The two flight targets are looked up on first use and
 * kept for the process, so Reset must run before a layout with other positions is used.
 */
#include "gamepage/proplayer/playerhandler.h"

#include "engine/action/actions.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/services.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/proplayer.h"
#include "gamepage/proplayer/raystar.h"
#include "shell/notificationnames.h"
#include "util/animateutil.h"
#include "util/windowutil.h"

namespace {

constexpr float kBookFadeSeconds = 1.0f / 3.0f;
constexpr float kBookTurnPerSecond = -720;
constexpr float kBookEaseRate = 1.2f;
constexpr float kRingCloseSeconds = 0.2f;
constexpr float kCoinTurn = -23;
constexpr int kCoinLightFrames = 10;
constexpr float kCoinLightFrameSeconds = 0.03f;

// Where books and diamonds fly, taken on the first such flight of the process.
bool ring_centre_known = false;
engine::Point ring_centre;
bool coin_target_known = false;
engine::Point coin_target;

}  // namespace

PlayerHandler* PlayerHandler::create(PropLayer* owner) {
  engine::Services::AddResetHandler(&PlayerHandler::Reset);
  PlayerHandler* handler = new PlayerHandler(owner);
  handler->Autorelease();
  return handler;
}

void PlayerHandler::RunAnimation(const Prop* prop, const engine::Point& centre) {
  const int kind = prop->kind();
  PropHandler::RunAnimation(prop, centre);
  RayStar* star = nullptr;
  // The answer is written through the pointer. It stays null when nobody listens, and the prop
  // then goes without a sparkle.
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kGetAvailableStar, &star);
  if (star) star->RunAnimation(centre, kind);
}

void PlayerHandler::RunBookAnimation(const Prop* prop, const engine::Point& centre) {
  // Copied out because the call-back below runs after the flight and must not depend on the prop
  // still being there.
  const bool strong = prop->is_strong();
  if (!ring_centre_known) {
    ring_centre = owner_->GetThreeSectionCenter();
    // Kept once there are sections to take it from.
    ring_centre_known = owner_->three_section() != nullptr;
  }
  const engine::Point target = ring_centre;
  const float bs = WindowUtil::button_scale;
  const float t = GetTime(centre, target, kBookSpeed * bs);

  engine::Sprite* flower = PoolSprite("anim/redflower.png", centre);
  if (!flower) {
    AddSkillValue(strong);
    return;
  }
  // The flower starts transparent so that the fade-in has something to show.
  flower->set_opacity(0);
  flower->RunAction(engine::Sequence::create(
      {engine::FadeIn::create(kBookFadeSeconds),
       engine::EaseIn::create(
           engine::Spawn::create({engine::RotateBy::create(t, kBookTurnPerSecond * t),
                                  engine::MoveTo::create(t, target)}),
           kBookEaseRate),
       engine::Hide::create()}));

  // One ring bursts at the cell; the other bursts there too and closes again over the target.
  if (engine::Sprite* ring = PoolSprite("anim/redring.png", centre)) {
    ring->RunAction(engine::Sequence::create(
        {FadeOutScaling(kBookFadeSeconds, 1.75f * bs), engine::Hide::create()}));
  }
  // The burst and the wait last kBookFadeSeconds + t, the same as the flower's fade and flight, so
  // this ring closes as the flower arrives. The instant fade-in brings back the opacity the burst
  // took away.
  if (engine::Sprite* ring = PoolSprite("anim/redring.png", centre)) {
    ring->RunAction(engine::Sequence::create(
        {FadeOutScaling(kBookFadeSeconds, 1.2f * bs), engine::DelayTime::create(t),
         engine::Place::create(target), engine::FadeIn::create(0),
         engine::ScaleTo::create(0, 0.85f * bs), FadeOutScaling(kRingCloseSeconds, 1.49f * bs),
         engine::Hide::create()}));
  }

  // The magic arrives with the flower, on the board's own clock.
  owner_->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(t + kBookFadeSeconds),
       engine::CallFunc::create([this, strong] { AddSkillValue(strong); })}));
}

void PlayerHandler::RunCoinAnimation(const Prop* prop, const engine::Point& centre) {
  const bool strong = prop->is_strong();
  if (!coin_target_known) {
    // The player's side answers with its diamond icon's position; kept once it has.
    coin_target = engine::Point(kNotSet, kNotSet);
    engine::NotificationCenter::SharedInstance()->PostNotification(notify::kCoinPosition,
                                                                   &coin_target);
    // An x still at kNotSet means that nobody answered. This flight then goes to the origin, and
    // the next one asks again.
    coin_target_known = coin_target.x != kNotSet;
    if (!coin_target_known) coin_target = engine::Point();
  }
  engine::Sprite* coin = PoolSprite("coin2.png", centre);
  if (!coin) {
    AddCoin(strong);
    return;
  }
  const float t = GetTime(centre, coin_target, kCoinSpeed * WindowUtil::button_scale);
  // The landing step follows the light animation, so the diamond is counted after the flash at the
  // counter and not on touching it.
  coin->RunAction(engine::Sequence::create(
      {engine::EaseIn::create(engine::Spawn::create({engine::MoveTo::create(t, coin_target),
                                                     engine::RotateTo::create(t, kCoinTurn)}),
                              kBookEaseRate),
       engine::Animate::create(
           AnimateUtil::GetAnimation("anim/light", kCoinLightFrames, kCoinLightFrameSeconds, 0)),
       LandingOf(coin, [this, strong] { AddCoin(strong); }), engine::Hide::create()}));
}

void PlayerHandler::AddSkillValue(bool strong) {
  owner_->AddSkillValue(strong);
}

void PlayerHandler::AddCoin(bool strong) {
  // The strength travels as the notification's number, 1 or 0, so there is no object to keep
  // alive.
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kAddCoin, strong ? 1 : 0);
}

void PlayerHandler::Reset() {
  ring_centre_known = false;
  ring_centre = engine::Point();
  coin_target_known = false;
  coin_target = engine::Point();
}
