/*
 * Keeps one board piece's kind and state flags in step with the sprites that show it. The
 * constructor builds the picture once, with glow, lock and effect as hidden children; FallIn later
 * puts the same object back into a plain state and drops it into its cell. Lock and Unlock form a
 * timed pair: Lock starts a timer on the lock sprite that calls Unlock, and stopping that sprite's
 * actions cancels it. FallIn reads a table shared by the props, so InitOriginalPosArr has to run
 * before the first fall.
 */
#include "gamepage/proplayer/prop.h"

#include <cstdio>

#include "engine/action/actions.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/movedown.h"
#include "gamepage/proplayer/propshaker.h"
#include "util/animateutil.h"
#include "util/spriteutil.h"

namespace {

constexpr int kKeyGlowFrames = 5;
constexpr float kKeyGlowFrameSeconds = 0.06f;
constexpr int kEffectSpriteZ = 65535;
constexpr float kLockPulseScale = 0.8f;
constexpr float kLockPulseInSeconds = 0.5f;
constexpr float kLockPulseOutSeconds = 1.0f;
constexpr float kUnlockSeconds = 0.2f;
constexpr float kUnlockScale = 1.5f;
constexpr int kUnlockOpacity = 128;

std::string FrameName(const char* format, int kind) {
  char name[64];
  std::snprintf(name, sizeof(name), format, kind);
  return name;
}

engine::Point HalfSize(const engine::Sprite* sprite) {
  return engine::Point(sprite->content_size().width / 2, sprite->content_size().height / 2);
}

}  // namespace

engine::Point Prop::original_pos_arr[7];

Prop::Prop(int kind, engine::Sprite* board_bg) : kind_(kind), board_bg_(board_bg) {
  sprite_ = SpriteUtil::GetSprite(FrameName("prop/%d.png", kind));
  // Matched by the Release in the destructor, so the picture lives as long as the prop even when
  // its parent lets it go.
  sprite_->Retain();
  sprite_->set_anchor_point(engine::Point(0, 0));

  key_glow_ = SpriteUtil::GetSprite("prop/6.png");
  key_glow_->set_position(HalfSize(sprite_));
  key_glow_->set_visible(false);
  // The glow animates from construction on and is later only shown or hidden; FallIn leaves its
  // actions alone because nothing would start them again.
  key_glow_->RunAction(engine::RepeatForever::create(engine::Animate::create(
      AnimateUtil::GetAnimation("prop/6", kKeyGlowFrames, kKeyGlowFrameSeconds, 0))));
  sprite_->AddChild(key_glow_);

  lock_sprite_ = SpriteUtil::GetSprite("prop/pp.png");
  lock_sprite_->set_position(engine::Point(50, 12));
  lock_sprite_->set_visible(false);
  sprite_->AddChild(lock_sprite_);

  effect_sprite_ = SpriteUtil::GetSprite("prop/nothing2.png");
  effect_sprite_->set_position(HalfSize(sprite_));
  effect_sprite_->set_visible(false);
  sprite_->AddChild(effect_sprite_, kEffectSpriteZ);
}

Prop::~Prop() {
  // The lock timer calls back into this prop; it must not outlive it.
  lock_sprite_->StopAllActions();
  sprite_->Release();
}

engine::Point Prop::GetActualPosition(float x, float y) {
  // Cell (2, 3) gives 78 * 2 + 45 = 201 and 68 * 3 + 20 = 224. The picture's anchor is (0, 0), so
  // its lower left corner lands there.
  return engine::Point(kCellWidth * x + 45, kCellHeight * y + 20);
}

engine::Point Prop::GetCenterPosition(float x, float y) {
  return GetActualPosition(x, y) + engine::Point(31, 27);
}

void Prop::InitOriginalPosArr() {
  // There is no kind 5, so entry 5 keeps its default point. The frames must already be in the
  // cache; a kind whose frame is not found gets the default point too.
  for (int kind : {kBook, kBottle, kDiamond, kKnife, kHandcuff, kKey}) {
    const engine::SpriteFrame* frame =
        engine::SpriteFrameCache::SharedInstance()->SpriteFrameByName(
            FrameName("prop/%d.png", kind));
    original_pos_arr[kind] = frame ? frame->rect().origin : engine::Point();
  }
}

void Prop::ShowFrame(const char* format, int kind) {
  sprite_->set_display_frame_name(FrameName(format, kind));
}

void Prop::ShowOwnPicture() {
  // The kind is tested before the strong flag because a strong prop that turns into a key keeps
  // that flag and must still show the plain key.
  if (kind_ == kKey) {
    ShowFrame("prop/%d.png", kKey);
  } else {
    ShowFrame(is_strong_ ? "prop/strong-%d.png" : "prop/%d.png", kind_);
  }
}

void Prop::FallIn(int x, int from_y, int to_y, int kind) {
  kind_ = kind;
  is_key_ = false;
  is_strong_ = false;
  // The lock is cleared by hand rather than through Unlock, which would play its fade on the new
  // prop; stopping the actions drops the old pulse and timer.
  is_locked_ = false;
  is_enabled_ = true;
  lock_sprite_->set_visible(false);
  lock_sprite_->StopAllActions();
  key_glow_->set_visible(false);
  effect_sprite_->set_visible(false);
  effect_sprite_->set_scale(1.0f);
  effect_sprite_->StopAllActions();
  sprite_->set_visible(true);
  sprite_->StopAllActions();
  ShowFrame("prop/%d.png", kind);
  sprite_->set_position(GetActualPosition(x, from_y));
  // The table has seven entries, so a kind outside 0 to 6 takes the default point instead of an
  // index past the table.
  const engine::Point origin = kind >= 0 && kind <= kKey ? original_pos_arr[kind] : engine::Point();
  sprite_->RunAction(MoveDown::create(origin, board_bg_, kMoveSeconds, GetActualPosition(x, to_y)));
}

void Prop::MoveToPos(int x, int y) {
  sprite_->RunAction(engine::MoveTo::create(kMoveSeconds, GetActualPosition(x, y)));
}

void Prop::MoveToPosAndDisappear(int x, int y) {
  sprite_->RunAction(engine::Sequence::create(
      {engine::MoveTo::create(kMoveSeconds, GetActualPosition(x, y)), engine::Hide::create()}));
}

void Prop::Disappear() {
  sprite_->set_visible(false);
}

void Prop::Lock() {
  // A fresh lock cuts short the fade of an ending one, which would otherwise hide the new lock;
  // on a prop already locked the running timer is kept, so the earlier lock still ends it.
  if (!is_locked_) lock_sprite_->StopAllActions();
  is_locked_ = true;
  lock_sprite_->set_visible(true);
  lock_sprite_->set_opacity(255);
  lock_sprite_->RunAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(kLockPulseInSeconds, kLockPulseScale),
                                engine::ScaleTo::create(kLockPulseOutSeconds, 1.0f)})));
  // Keys have no frozen picture: a prop that became a key after it was chosen as a lock target
  // keeps showing the key.
  if (kind_ != kKey) ShowFrame("prop/%dg.png", kind_);
  // The timer runs beside the pulse on the same sprite, so the StopAllActions in Unlock ends both.
  // With locks at 0 s and 2 s, the first timer unlocks at 3.5 s and removes the second, due at 5.5
  // s.
  lock_sprite_->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(kLockSeconds), engine::CallFunc::create([this] { Unlock(); })}));
}

void Prop::Unlock() {
  // A call on an unlocked prop must not replay the fade or redraw the picture.
  if (!is_locked_) return;
  is_locked_ = false;
  lock_sprite_->StopAllActions();
  lock_sprite_->RunAction(engine::Sequence::create(
      {engine::Spawn::create({engine::FadeTo::create(kUnlockSeconds, kUnlockOpacity),
                              engine::ScaleTo::create(kUnlockSeconds, kUnlockScale)}),
       engine::Hide::create()}));
  ShowOwnPicture();
}

void Prop::set_is_strong(bool strong) {
  if (kind_ == kKey) return;
  is_strong_ = strong;
  ShowOwnPicture();
}

void Prop::ChangeToStrongState() {
  // Done apart from the strong flag, because set_is_strong returns early for a key: a locked key
  // loses its lock and stays plain.
  if (is_locked_) Unlock();
  set_is_strong(true);
}

void Prop::ChangeToKeyState() {
  // Set before Unlock, which redraws from the kind and so shows the key already.
  kind_ = kKey;
  is_key_ = true;
  if (is_locked_) Unlock();
  ShowFrame("prop/%d.png", kKey);
  key_glow_->set_visible(true);
}

void Prop::ChangeToKind(int kind) {
  // Only the kind and the picture change; the strong, key and lock flags keep their values.
  kind_ = kind;
  ShowFrame("prop/%d.png", kind);
}

void Prop::Shake() {
  PropShaker::SharedInstance()->StartShake(this);
}
