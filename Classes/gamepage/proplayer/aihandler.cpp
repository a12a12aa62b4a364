/*
 * Adds a board shake to the base class's knife volley, timed to the knives' arrival by a delay of
 * kFlightSeconds.
 */
#include "gamepage/proplayer/aihandler.h"

#include "engine/action/actions.h"
#include "engine/core/notificationcenter.h"
#include "gamepage/proplayer/proplayer.h"
#include "shell/notificationnames.h"

AIHandler* AIHandler::create(PropLayer* owner) {
  AIHandler* handler = new AIHandler(owner);
  handler->Autorelease();
  return handler;
}

void AIHandler::StartVolleyKnife(const engine::Point& centre, bool strong) {
  PropHandler::StartVolleyKnife(centre, strong);
  // The sequence runs on the owner layer, but its callback uses this handler, which therefore has
  // to outlive the delay.
  owner_->RunAction(
      engine::Sequence::create({engine::DelayTime::create(kFlightSeconds),
                                engine::CallFunc::create([this] { ShakePlayerWoodRect(); })}));
}

void AIHandler::ShakePlayerWoodRect() {
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kShake);
}
