/*
 * Hands a prop's sprite to the shaker that matches the prop's kind, through one lazily made object
 * that owns the shakers.
 */
#include "gamepage/proplayer/propshaker.h"

#include "engine/core/services.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/bookshaker.h"
#include "gamepage/proplayer/bottleshaker.h"
#include "gamepage/proplayer/coinshaker.h"
#include "gamepage/proplayer/handcuffshaker.h"
#include "gamepage/proplayer/keyshaker.h"
#include "gamepage/proplayer/knifeshaker.h"
#include "gamepage/proplayer/prop.h"

namespace {

const engine::Services::ResetRegistration kReset(&PropShaker::Reset);

}  // namespace

PropShaker* PropShaker::instance_ = nullptr;

PropShaker* PropShaker::SharedInstance() {
  if (!instance_) instance_ = new PropShaker();
  return instance_;
}

void PropShaker::Reset() {
  delete instance_;
  // Without this the next SharedInstance would return the freed object; with it, a second Reset
  // just deletes null, which does nothing.
  instance_ = nullptr;
}

PropShaker::PropShaker() {
  shakers_[kBook] = std::make_unique<BookShaker>();
  shakers_[kBottle] = std::make_unique<BottleShaker>();
  shakers_[kDiamond] = std::make_unique<CoinShaker>();
  shakers_[kKnife] = std::make_unique<KnifeShaker>();
  shakers_[kHandcuff] = std::make_unique<HandcuffShaker>();
  shakers_[kKey] = std::make_unique<KeyShaker>();
}

void PropShaker::StartShake(Prop* prop) {
  const int kind = prop->kind();
  // Six of the seven slots are filled, so a kind whose slot stayed null is skipped like one out of
  // range.
  if (kind < 0 || kind > kKey || !shakers_[kind]) return;
  shakers_[kind]->ShakeMe(prop->sprite());
}
