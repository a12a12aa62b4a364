/*
 * Runs a timed doubling of healing, a timed doubling of a stored force value and a direct heal.
 * The first works through a flag that WillAddHP reads; the second rewrites an entry in config,
 * outside this object, and parks the plain value there so that it can be put back; the third adds
 * to the HP bar itself. The repeating pictures are tagged sequences on her board, while a separate
 * After call ends each effect. TestSide has to run before anything that reads is_left_side_,
 * because the side selects the config entry and the place of the healing sprite.
 */
#include "witch/mariewitch.h"

#include <algorithm>
#include <vector>

#include "data/config.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/proplayer.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"
#include "witch/skillactions.h"

using skillactions::AnimationOf;
using skillactions::FadeOutScaling;
using skillactions::HiddenSprite;
using skillactions::MakeSideFlames;

namespace {

// The folder of her skill voices.
constexpr int kVoice = 2;
// Both tags are used on the same board, so they must differ, or a new power pin would stop the
// strength's flames.
constexpr int kPowerPinTag = 0x9141;
constexpr int kStrongTag = 0x9142;
// In BeginStrong the witch picture fades in for 0.4667 s and stands for 0.9 s, which adds up to
// this, so the flames start as it begins to fade.
constexpr float kStrongFlameStart = 1.3667f;
// Eight frames of 1/15 s, the length of one burst in RepeatFlame, so the bursts follow each other
// without a gap.
constexpr float kFlameGap = 0.5333f;

}  // namespace

MarieWitch::MarieWitch() {
  id_ = kId;
}

void MarieWitch::SetSkillProfile() {
  // Lifts just the bar on a second cast. strength_parked_ stays as it is, so a doubled value can
  // still be put back.
  is_strong_state_ = false;
}

void MarieWitch::WillAddHP(int* amount) {
  // The flag is set by the first RepeatPower and not by the cast, so healing during the
  // kPowerPinDelay of a first cast stays single.
  if (is_power_pin_) *amount *= 2;
}

void MarieWitch::Reset() {
  ForgetLastBattle();
  // A strength the last battle left under way ends here: nothing of hers stays doubled.
  if (strength_parked_) config::RestoreTempForceValue(strong_owner_);
  strength_parked_ = false;
  is_strong_state_ = false;
  is_power_pin_ = false;
  std::fill(std::begin(power_pin_sprites_), std::end(power_pin_sprites_), nullptr);
  revive_sprite_ = nullptr;
  strong_witch_sprite_ = nullptr;
  shrink_sprite_ = nullptr;
  ring_sprite_ = nullptr;
  wing_sprite_ = nullptr;
  std::fill(std::begin(bless_sprites_), std::end(bless_sprites_), nullptr);
  std::fill(std::begin(flame_sprites_), std::end(flame_sprites_), nullptr);
}

void MarieWitch::TestSide() {
  // The half of the window that cell (3, 3) lies in decides the side, so the board must already be
  // in its place.
  is_left_side_ = prop_layer_->center_position(3, 3).x < WindowUtil::width / 2;
}

void MarieWitch::ResetNode(engine::Node* node) {
  // A fade leaves the sprite transparent and the sprite is reused; without this the next Show
  // would bring up nothing visible.
  node->set_opacity(255);
}

// ---- Skill 0: power pin ----

void MarieWitch::MakePowerPinSprites() {
  engine::Layer* wood = prop_layer_->wood_rect();
  power_pin_sprites_[0] = HiddenSprite("allwitch/1/skillicon0.png", {480, 400}, wood, 1);
  power_pin_sprites_[1] =
      HiddenSprite("allwitch/1/PowerPin/PowerPin0000.png", {480, 400}, wood, 1);
  power_pin_sprites_[2] =
      HiddenSprite("allwitch/1/PowerPin/PowerPin0000.png", {210, 170}, wood, 1);
}

void MarieWitch::UseActiveSkillOne(int n) {
  PlaySkillSounds(kVoice, 0);
  PropLayer* own = prop_layer_;
  if (!own) return;
  if (!power_pin_sprites_[0]) MakePowerPinSprites();
  engine::Sprite* icon = power_pin_sprites_[0];
  engine::Sprite* dot = power_pin_sprites_[2];
  dot->set_display_frame_name("allwitch/1/PowerPin/dot.png");
  dot->set_opacity(255);
  icon->set_position(engine::Point(490, 405));
  power_pin_sprites_[1]->set_position(engine::Point(490, 405));
  dot->set_position(engine::Point(220, 170));
  // Kept for RepeatPower, whose sequence puts the dot back here after each flight to the icon.
  dot_origin_ = dot->position();

  // A new cast takes over the seconds of the one before.
  const int cast = ++power_pin_cast_;
  own->StopActionByTag(kPowerPinTag);
  const float bs = WindowUtil::button_scale;
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::DelayTime::create(kPowerPinDelay),
      engine::CallFunc::create([icon, bs] { icon->set_scale(bs * 0.4f); })};
  // One pulse for each second. With n = 0 no pulse is queued, so this cast does not turn the
  // doubling on.
  for (int i = 0; i < n; ++i) {
    steps.push_back(engine::CallFunc::create(ThisBattle([this] { RepeatPower(); })));
    steps.push_back(engine::DelayTime::create(1));
  }
  engine::Action* seconds = engine::Sequence::create(steps);
  seconds->set_tag(kPowerPinTag);
  own->RunAction(seconds);
  // The tag stops the older pulses but not the older cast's end, which the cast number turns away.
  // With n = 5 cast at 0 s and again at 2 s, the end due at 5 s plus the delay carries an old
  // number and does nothing; the one at 7 s plus the delay stops the doubling.
  After(n + kPowerPinDelay, [this, cast] { CancelPowerPin(cast); });
}

void MarieWitch::RepeatPower() {
  is_power_pin_ = true;
  engine::Sprite* icon = power_pin_sprites_[0];
  engine::Sprite* pin = power_pin_sprites_[1];
  engine::Sprite* dot = power_pin_sprites_[2];
  // The dot's flight time and also the wait of the icon and the pin, so those two appear as the
  // dot arrives.
  const float third = 1.0f / 3;
  // The icon's pulse outlasts the second; each second starts it afresh.
  icon->StopAllActions();
  icon->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(third), engine::Show::create(),
       engine::ScaleTo::create(0.4667f, 1.0f), engine::ScaleTo::create(0.4333f, 0.8f),
       engine::ScaleTo::create(0.4667f, 1.0f), engine::ScaleTo::create(0.4333f, 0.8f)}));
  pin->StopAllActions();
  // A wait of 1/3 s and 17 frames of 1/30 s make 0.9 s, so the pin is hidden again before the next
  // second restarts it.
  pin->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(third), engine::Show::create(),
       AnimationOf("allwitch/1/PowerPin/PowerPin000", 17, 1.0f / 30), engine::Hide::create()}));
  dot->StopAllActions();
  // The fade that ends each flight leaves the dot enlarged and transparent; both are undone before
  // it shows again.
  dot->set_scale(1.0f);
  dot->set_opacity(255);
  dot->RunAction(engine::Sequence::create(
      {engine::Show::create(),
       engine::Spawn::create({engine::MoveTo::create(third, icon->position()),
                              engine::ScaleTo::create(third, 1.1f)}),
       FadeOutScaling(third, 1.4f), engine::Hide::create(), engine::Place::create(dot_origin_)}));
}

void MarieWitch::CancelPowerPin(int cast) {
  if (cast != power_pin_cast_) return;
  is_power_pin_ = false;
  // The icon's sequence has no Hide of its own, so it would stay on the board if it were not
  // hidden here.
  for (engine::Sprite* sprite : power_pin_sprites_) {
    sprite->StopAllActions();
    sprite->set_visible(false);
  }
}

// ---- Skill 1: strength ----

config::TempForceOwner MarieWitch::StrongOwner() const {
  // The level matters for the left side alone; the right side's value is stored without one, so 0
  // is passed.
  return config::TempForceOwner{is_left_side_, kId, is_left_side_ ? passive_skill_[0] : 0};
}

int MarieWitch::KnifeForce() const {
  return is_left_side_ ? config::GetPassiveForceValue(kId, 0, passive_skill_[0])
                       : config::GetWitchAIValueByID(kId, 1);
}

// Takes the side from the owner and not from is_left_side_, so the value goes to the side it was
// parked for.
void MarieWitch::SetKnifeForce(const config::TempForceOwner& owner, int value) const {
  if (owner.player_side) {
    config::SetWitchPassiveForceValue(kId, 0, owner.level, value);
  } else {
    config::SetAIPassiveForceValue(kId, value);
  }
}

void MarieWitch::MakeStrongSprites() {
  engine::Layer* wood = prop_layer_->wood_rect();
  shrink_sprite_ = HiddenSprite("allwitch/1/strong/shrink/shrink0000.png", {260, 180}, wood, 5);
  strong_witch_sprite_ = HiddenSprite("allwitch/1/strong/witch.png", {260, 210}, wood, 4);
  ring_sprite_ = HiddenSprite("allwitch/1/strong/ring.png", {260, 210}, wood, 2);
  wing_sprite_ = HiddenSprite("allwitch/1/strong/wing/wing0000.png", {260, 270}, wood, 3);
  for (int k = 0; k < 2; ++k) {
    bless_sprites_[k] = HiddenSprite("allwitch/1/strong/bless/bless0000.png",
                                     {k == 0 ? 160.0f : 360.0f, 215}, wood, 1);
    // The right-hand picture is the left one turned round, so one set of frames serves both.
    bless_sprites_[k]->set_rotation(k == 0 ? 0 : 180);
    bless_sprites_[k]->set_scale(0.83f, 0.76f);
  }
  MakeSideFlames(flame_sprites_, "allwitch/1/strong/flame/flame0000.png", 24, 525, wood);
}

void MarieWitch::UseActiveSkillTwo(int n) {
  PlaySkillSounds(kVoice, 1);
  PropLayer* own = prop_layer_;
  // The voice plays even while a strength is running, but the cast neither doubles again nor adds
  // to its seconds.
  if (is_strong_state_ || !own) return;
  is_strong_state_ = true;
  // Comes before StrongOwner and KnifeForce, which both choose by the side.
  TestSide();
  const config::TempForceOwner owner = StrongOwner();
  // A value a battle cut short left doubled goes back first, so it is never doubled twice.
  config::RestoreTempForceValue(owner);
  // Read after the restore. If 40 had been left standing as 80, the restore brings back 40 and 80
  // is written below; reading first would give 160.
  saved_force_ = KnifeForce();
  // The value goes back by this copy, because a healing cast can run TestSide again before the
  // strength ends.
  strong_owner_ = owner;
  strength_parked_ = true;
  config::ParkTempForceValue(owner, saved_force_);
  // The doubling counts from the cast and not from BeginStrong, so it lasts n + kStrongDelay
  // seconds.
  SetKnifeForce(owner, 2 * saved_force_);

  if (!shrink_sprite_) MakeStrongSprites();
  // The last CancelStrong left the flames at opacity 0.
  for (engine::Sprite* flame : flame_sprites_) flame->set_opacity(255);
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::DelayTime::create(kStrongDelay),
      engine::CallFunc::create(ThisBattle([this] { BeginStrong(); })),
      engine::DelayTime::create(kStrongFlameStart)};
  // More bursts are queued than fit. For n = 5, ten bursts would run until 1.3667 + 10 * 0.5333 =
  // 6.7 s after BeginStrong, but the strength ends at 5 s and CancelStrong stops the rest by the
  // tag.
  for (int i = 0; i < 2 * n; ++i) {
    steps.push_back(engine::CallFunc::create(ThisBattle([this] { RepeatFlame(); })));
    steps.push_back(engine::DelayTime::create(kFlameGap));
  }
  engine::Action* flames = engine::Sequence::create(steps);
  flames->set_tag(kStrongTag);
  own->RunAction(flames);
  After(n + kStrongDelay, [this] { CancelStrong(); });
}

void MarieWitch::BeginStrong() {
  const float frame = 1.0f / 15;
  shrink_sprite_->StopAllActions();
  shrink_sprite_->RunAction(engine::Sequence::create(
      {engine::Show::create(), AnimationOf("allwitch/1/strong/shrink/shrink000", 6, frame),
       engine::Hide::create()}));
  strong_witch_sprite_->StopAllActions();
  strong_witch_sprite_->set_opacity(255);
  strong_witch_sprite_->RunAction(engine::Sequence::create(
      {engine::Show::create(), engine::FadeIn::create(0.4667f), engine::DelayTime::create(0.9f),
       engine::FadeOut::create(0.5f), engine::Hide::create()}));
  wing_sprite_->StopAllActions();
  // The shrink animation takes 6/15 = 0.4 s, the same as this wait, so the wings open as it ends.
  wing_sprite_->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(0.4f), engine::Show::create(),
       AnimationOf("allwitch/1/strong/wing/wing000", 10, 0.1f), engine::Hide::create()}));
  engine::Sprite* ring = ring_sprite_;
  ring->StopAllActions();
  // The ring grows while it fades. Its scale is put back here, its opacity by ResetNode at the end
  // of the sequence.
  ring->set_scale(1.0f);
  ring->RunAction(engine::Sequence::create(
      {engine::Show::create(), FadeOutScaling(0.7f, 6.0f),
       engine::CallFunc::create([this, ring] { ResetNode(ring); }), engine::Hide::create()}));
  for (engine::Sprite* bless : bless_sprites_) {
    bless->StopAllActions();
    bless->RunAction(engine::Sequence::create(
        {engine::Show::create(), engine::DelayTime::create(0.9f),
         AnimationOf("allwitch/1/strong/bless/bless000", 8, frame), engine::Hide::create()}));
  }
}

void MarieWitch::RepeatFlame() {
  for (engine::Sprite* flame : flame_sprites_) {
    flame->StopAllActions();
    flame->RunAction(engine::Sequence::create(
        {engine::Show::create(), AnimationOf("allwitch/1/strong/flame/flame000", 8, 1.0f / 15),
         engine::Hide::create()}));
  }
}

void MarieWitch::CancelStrong() {
  is_strong_state_ = false;
  // The plain value goes back into her entry, and nothing of hers stays parked.
  if (strength_parked_) config::RestoreTempForceValue(strong_owner_);
  // Cleared so that a later Reset does not restore the same value a second time.
  strength_parked_ = false;
  // The flames end with the strength.
  prop_layer_->StopActionByTag(kStrongTag);
  for (engine::Sprite* flame : flame_sprites_) {
    // Stopping a burst midway skips the Hide at its end, so each flame is hidden by hand.
    flame->StopAllActions();
    flame->set_visible(false);
    flame->set_opacity(0);
  }
}

// ---- Skill 2: healing ----

void MarieWitch::MakeReviveSprite() {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  revive_sprite_ = SpriteUtil::GetSprite("allwitch/1/reviveHP/reviveHP0000.png");
  // The place and the turn depend on the side and are set once a battle, so TestSide must run
  // before this.
  revive_sprite_->set_position(is_left_side_ ? engine::Point(190 * sx, 457 * sy)
                                             : engine::Point(617 * sx, 454 * sy));
  revive_sprite_->set_scale(bs * 0.82f, bs * 0.93f);
  if (!is_left_side_) revive_sprite_->set_rotation(180);
  revive_sprite_->set_visible(false);
  prop_layer_->hp_progress()->AddChild(revive_sprite_, 1);
}

void MarieWitch::UseActiveSkillThree(int n) {
  PlaySkillSounds(kVoice, 2);
  PropLayer* own = prop_layer_;
  // The end-of-game test keeps a late cast from filling the bar of a finished battle.
  if (!own || !own->hp_progress() || own->is_end_game()) return;
  TestSide();
  if (!revive_sprite_) MakeReviveSprite();
  revive_sprite_->StopAllActions();
  revive_sprite_->set_visible(true);
  // The frames last 24/30 = 0.8 s and leave the sprite visible; CancelRevive hides it.
  revive_sprite_->RunAction(AnimationOf("allwitch/1/reviveHP/reviveHP000", 24, 1.0f / 30));
  // Straight into the bar: the power pin does not double this healing.
  own->hp_progress()->AddProgress(n);
  After(kReviveSeconds, [this] { CancelRevive(); });
}

void MarieWitch::CancelRevive() {
  revive_sprite_->set_visible(false);
}
