/*
 * Each cast of one of her three skills plays its sounds, makes or resets its sprites, and sets two
 * timers that start together: a Begin call-back that only plays pictures, and a Cancel call-back
 * that restores opacities and moves the HP. The constants below hold the places, scales and delays
 * of those pictures, indexed by the same k as the sprite arrays. Both timers are bound to the
 * current battle, so Reset has to run between battles: it makes pending call-backs do nothing and
 * drops the sprite pointers, and the next cast builds new sprites on the new boards.
 */
#include "witch/ninawitch.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/proplayer.h"
#include "util/windowutil.h"
#include "witch/skillactions.h"

using skillactions::AnimationOf;
using skillactions::FadeOutScaling;
using skillactions::HiddenSprite;
using skillactions::MakeSideFlames;

namespace {

// The folder of her skill voices.
constexpr int kVoice = 2;
// How far RaiseBoard lifts her board over the opposing one, so that pictures parented to her side
// are drawn above the other board when they cross it.
constexpr int kRaise = 1;
const char* const kSuck = "allwitch/4/absorb/suck/suck000";
const char* const kDance = "allwitch/4/sacfrice/dance/dance000";

// The suck swirl, twice (the flights last as long as it).
engine::FiniteTimeAction* SuckTwice() {
  // Four pictures of 1/15 s played twice take about 0.53 s, slightly more than the 0.5 s moves it
  // is spawned with. A spawn lasts as long as its longest part, so the hide that follows waits for
  // the swirl.
  return engine::Repeat::create(AnimationOf(kSuck, 4, 1.0f / 15), 2);
}

// Put inside ShowPlayHide, this wait comes after the show, so the sprite stands still and visible
// before its animation starts.
engine::FiniteTimeAction* Delayed(float seconds, engine::FiniteTimeAction* action) {
  return engine::Sequence::create({engine::DelayTime::create(seconds), action});
}

// Shows after `wait`, then plays `action`, then hides.
engine::FiniteTimeAction* ShowPlayHide(float wait, engine::FiniteTimeAction* action) {
  // The leading wait keeps a sprite hidden until its turn, and the final hide leaves it ready for
  // the next cast. Scale, position and opacity stay as `action` left them, which is why the casts
  // and the Cancel call-backs set them back.
  return engine::Sequence::create({engine::DelayTime::create(wait), engine::Show::create(),
                                   action, engine::Hide::create()});
}

struct Placed {
  engine::Point at;
  float scale;
};
// Set once when the crows are made; no action turns them, so a new cast need not restore them.
const float kCrowRotations[4] = {100, 180, 40, -100};
const Placed kCrowStarts[4] = {{{-350, 270}, 0.9f}, {{200, 450}, 0.7f}, {{-200, -150}, 1.0f},
                               {{500, 210}, 1.1f}};
// Where each crow's 0.5 s flight ends, close to the middle of the sacrifice picture at (265, 228).
const engine::Point kCrowEnds[4] = {{230, 190}, {255, 228}, {230, 190}, {255, 228}};

const Placed kPowerSuckStarts[4] = {
    {{610, 320}, 1.0f}, {{460, 350}, 0.5f}, {{410, 400}, 0.4f}, {{460, 350}, 0.5f}};
const Placed kPowerSuckEnds[4] = {
    {{310, 220}, 1.3f}, {{310, 220}, 0.7f}, {{240, 400}, 0.6f}, {{340, 250}, 0.6f}};
// Seconds after BeginPower at which each swirl appears; the last is gone at about 0.3667 + 0.53 =
// 0.9 s.
const float kPowerSuckDelays[4] = {0, 0.1333f, 0.1333f, 0.3667f};
const engine::Point kSparkStarts[3] = {{290, 320}, {170, 270}, {210, 280}};
// `rise` and `drift` are offsets, not places: spark 0 starts at (290, 320), goes by (-30, -50) to
// (260, 270), then by (40, 200) to (300, 470).
struct Spark {
  float delay;
  float scale;
  engine::Point rise;
  engine::Point drift;
};
const Spark kSparks[3] = {{0.5f, 4.0f, {-30, -50}, {40, 200}},
                          {0.6f, 2.0f, {30, -50}, {-30, 150}},
                          {0.8f, 1.0f, {-30, -50}, {30, 100}}};
// One border picture in quarter turns, placed on the four sides of a frame around (280, 220).
const float kFrameRotations[4] = {0, -90, -180, 90};
const engine::Point kFramePlaces[4] = {{280, 70}, {455, 220}, {280, 368}, {105, 220}};

}  // namespace

// The base class uses this number to look up the passive force of the combo skill and in its log.
NinaWitch::NinaWitch() {
  id_ = kId;
}

void NinaWitch::Reset() {
  // The sprites belong to the last battle's boards, which are going away.
  ForgetLastBattle();
  // Each skill tests one pointer to decide whether to make its sprites: the absorb ring, the first
  // crow or the first power ring. Those must be cleared together with the rest, or a cast would
  // use sprites of the old boards.
  absorb_ring_sprite_ = absorb_suck_sprite_ = absorb_lighting_sprite_ = absorb_bat_sprite_ =
      nullptr;
  std::fill(std::begin(crow_sprites_), std::end(crow_sprites_), nullptr);
  sacrifice_bg_sprite_ = route_sprite_ = sacrifice_dance_sprite_ = power_dance_sprite_ = nullptr;
  std::fill(std::begin(ring_sprites_), std::end(ring_sprites_), nullptr);
  std::fill(std::begin(kill_ring_sprites_), std::end(kill_ring_sprites_), nullptr);
  std::fill(std::begin(oppo_ring_sprites_), std::end(oppo_ring_sprites_), nullptr);
  std::fill(std::begin(power_ring_sprites_), std::end(power_ring_sprites_), nullptr);
  std::fill(std::begin(power_suck_sprites_), std::end(power_suck_sprites_), nullptr);
  std::fill(std::begin(frame_sprites_), std::end(frame_sprites_), nullptr);
  std::fill(std::begin(flame_sprites_), std::end(flame_sprites_), nullptr);
  std::fill(std::begin(spark_sprites_), std::end(spark_sprites_), nullptr);
}

// Needs a board, which the casts check first. The action runs on her own board, while the matching
// Cancel goes through After, which prefers the running scene.
void NinaWitch::BeginAfterWait(void (NinaWitch::*begin)()) {
  prop_layer_->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(kBeginDelay),
       engine::CallFunc::create(ThisBattle([this, begin] { (this->*begin)(); }))}));
}

// ---- Skill 0: absorb ----

void NinaWitch::MakeAbsorbSprites() {
  PropLayer* own = prop_layer_;
  const engine::Point p = own->center_position(0, 3);
  absorb_ring_sprite_ = HiddenSprite("allwitch/4/absorb/magicring.png", p, own, 1);
  absorb_suck_sprite_ = HiddenSprite("allwitch/4/absorb/suck/suck0000.png", p, own, 1);
  absorb_bat_sprite_ = HiddenSprite("allwitch/4/absorb/bat/bat0000.png", p, own, 1);
  // One z-order above the other absorb pictures, so the lightning covers the bats that share its
  // place.
  absorb_lighting_sprite_ =
      HiddenSprite("allwitch/4/absorb/lighting/lighting0000.png", p, own, 2);
}

void NinaWitch::UseActiveSkillOne(int n) {
  PlaySkillSounds(kVoice, 0);
  PropLayer* own = prop_layer_;
  if (!own || !own->oppo_layer()) return;
  if (!absorb_ring_sprite_) MakeAbsorbSprites();
  const float bs = WindowUtil::button_scale;
  for (engine::Sprite* sprite : {absorb_ring_sprite_, absorb_suck_sprite_, absorb_bat_sprite_,
                                 absorb_lighting_sprite_}) {
    // A cast may come while the last one still plays. Stopping the old actions keeps two moves
    // from fighting over a sprite, and since a stopped sequence may not have reached its hide, the
    // sprite is hidden by hand.
    sprite->StopAllActions();
    sprite->set_visible(false);
    sprite->set_scale(bs);
    sprite->set_opacity(255);
  }
  // The swirl is the one absorb sprite that flies from here; the lightning and the bats are placed
  // at the target in BeginAbsorb.
  absorb_suck_sprite_->set_position(own->center_position(0, 3));
  RaiseBoard(kRaise);
  BeginAfterWait(&NinaWitch::BeginAbsorb);
  After(kAbsorbSeconds, [this, n] { CancelAbsorb(n); });
}

void NinaWitch::BeginAbsorb() {
  const float bs = WindowUtil::button_scale;
  absorb_ring_sprite_->RunAction(ShowPlayHide(0, FadeOutScaling(0.2f, bs * 3.5f)));
  const ProgressLayer* bar = prop_layer_->oppo_layer()->hp_progress();
  // Read when the pictures start, not at the cast, so the swirl flies to where the opposing bar's
  // fill ends by then. Without a bar the swirl stays where it is.
  const engine::Point target =
      bar ? bar->GetPosOfPercent(bar->GetRemainderPercent()) : absorb_suck_sprite_->position();
  absorb_suck_sprite_->RunAction(ShowPlayHide(
      0, engine::Spawn::create({engine::MoveTo::create(0.5f, target),
                                engine::ScaleTo::create(0.5f, bs * 1.2f), SuckTwice()})));
  absorb_lighting_sprite_->set_position(target);
  // The 0.5 s wait is the swirl's flight time, so lightning and bats appear on its arrival.
  absorb_lighting_sprite_->RunAction(
      ShowPlayHide(0.5f, AnimationOf("allwitch/4/absorb/lighting/lighting000", 5, 1.0f / 30)));
  absorb_bat_sprite_->set_position(target);
  absorb_bat_sprite_->RunAction(ShowPlayHide(
      0.5f, Delayed(0.2f, AnimationOf("allwitch/4/absorb/bat/bat000", 4, 0.1f))));
}

// HurtOppo does nothing once the game has ended, but LowerBoard still runs, so each raise of the
// cast gets its lowering.
void NinaWitch::CancelAbsorb(int hurt) {
  absorb_ring_sprite_->set_opacity(255);
  HurtOppo(hurt);
  LowerBoard();
}

// ---- Skill 1: sacrifice ----

void NinaWitch::MakeSacrificeSprites() {
  // The numbers below are places inside each board's wood rectangle. Crows, background, route and
  // two ring pairs belong to her side, the three growing rings and the dance to the opponent's.
  engine::Layer* own = prop_layer_->wood_rect();
  engine::Layer* oppo = prop_layer_->oppo_layer()->wood_rect();
  for (int k = 0; k < 4; ++k) {
    crow_sprites_[k] =
        HiddenSprite("allwitch/4/sacfrice/crow/crow0000.png", kCrowStarts[k].at, own, 1);
    crow_sprites_[k]->set_rotation(kCrowRotations[k]);
  }
  sacrifice_bg_sprite_ = HiddenSprite("allwitch/4/sacfrice/bg.png", {265, 228}, own, 1);
  route_sprite_ = HiddenSprite("allwitch/4/sacfrice/route/route0000.png", {20, 228}, own, 1);
  route_sprite_->set_scale(1.5f);
  for (int k = 0; k < 2; ++k) {
    ring_sprites_[k] = HiddenSprite("allwitch/4/sacfrice/ring.png", {265, 228}, own, 1);
    kill_ring_sprites_[k] = HiddenSprite("allwitch/4/sacfrice/kill_ring.png", {265, 228}, own, 1);
  }
  for (engine::Sprite*& ring : oppo_ring_sprites_) {
    ring = HiddenSprite("allwitch/4/sacfrice/ring.png", {265, 228}, oppo, 1);
  }
  sacrifice_dance_sprite_ =
      HiddenSprite("allwitch/4/sacfrice/dance/dance0000.png", {265, 288}, oppo, 2);
  sacrifice_dance_sprite_->set_scale(0.9f);
}

// `n` is the HP she pays; the opponent is asked for twice that. Both losses wait for
// CancelSacrifice at 3.4 s.
void NinaWitch::UseActiveSkillTwo(int n) {
  PlaySkillSounds(kVoice, 1);
  PropLayer* own = prop_layer_;
  if (!own || !own->oppo_layer()) return;
  RaiseBoard(kRaise);
  if (!crow_sprites_[0]) MakeSacrificeSprites();
  for (int k = 0; k < 4; ++k) {
    // Without the stop, a flight left from an earlier cast would go on pulling the crow away from
    // its start.
    crow_sprites_[k]->StopAllActions();
    crow_sprites_[k]->set_position(kCrowStarts[k].at);
    crow_sprites_[k]->set_scale(kCrowStarts[k].scale);
  }
  // What the last cast shrank, grew or faded starts again from its own size.
  sacrifice_bg_sprite_->set_scale(1.8f, 1.5f);
  for (int k = 0; k < 2; ++k) {
    ring_sprites_[k]->set_scale(1.8f);
    kill_ring_sprites_[k]->set_scale(1.7f);
  }
  for (engine::Sprite* ring : oppo_ring_sprites_) ring->set_scale(1.2f);
  BeginAfterWait(&NinaWitch::BeginSacrifice);
  After(kSacrificeSeconds, [this, n] { CancelSacrifice(n); });
}

void NinaWitch::BeginSacrifice() {
  for (int k = 0; k < 4; ++k) {
    crow_sprites_[k]->RunAction(ShowPlayHide(
        0, engine::Spawn::create({engine::ScaleTo::create(0.5f, 0.5f),
                                  engine::MoveTo::create(0.5f, kCrowEnds[k]),
                                  engine::Repeat::create(
                                      AnimationOf("allwitch/4/sacfrice/crow/crow000", 6, 1.0f / 30),
                                      2)})));
  }
  // The fade-in has to start from transparent, or the background would pop up at full strength
  // when shown.
  sacrifice_bg_sprite_->set_opacity(0);
  sacrifice_bg_sprite_->RunAction(ShowPlayHide(
      0, engine::Sequence::create({engine::FadeIn::create(0.4f), engine::DelayTime::create(0.2f),
                                   engine::FadeOut::create(0.3f)})));
  route_sprite_->RunAction(
      ShowPlayHide(0.1f, AnimationOf("allwitch/4/sacfrice/route/route000", 13, 1.0f / 15)));
  for (int k = 0; k < 2; ++k) {
    // These rings shrink from 1.8 to 0.3, at 0.4 s and 0.6 s; the kill rings go from 1.7 to 1.3,
    // at 0.4 s and 0.5 s.
    ring_sprites_[k]->RunAction(ShowPlayHide(0.4f + 0.2f * k, FadeOutScaling(0.2f, 0.3f)));
    kill_ring_sprites_[k]->RunAction(ShowPlayHide(0.4f + 0.1f * k, FadeOutScaling(0.2f, 1.3f)));
  }
  for (int k = 0; k < 3; ++k) {
    oppo_ring_sprites_[k]->RunAction(ShowPlayHide(0.9f + 0.2f * k, FadeOutScaling(0.9f, 3.0f)));
  }
  sacrifice_dance_sprite_->RunAction(ShowPlayHide(0.9f, AnimationOf(kDance, 13, 1.0f / 15)));
}

void NinaWitch::CancelSacrifice(int hurt) {
  sacrifice_bg_sprite_->set_opacity(255);
  for (engine::Sprite* ring : ring_sprites_) ring->set_opacity(255);
  for (engine::Sprite* ring : kill_ring_sprites_) ring->set_opacity(255);
  for (engine::Sprite* ring : oppo_ring_sprites_) ring->set_opacity(255);
  // Her board goes back to its own order with the other skills' (the raise is counted).
  LowerBoard();
  PropLayer* own = prop_layer_;
  // Comes after LowerBoard, so a finished game skips the HP changes but not the lowering.
  if (own->is_end_game()) return;
  // Her own loss is shown on her side, the opponent's on the other.
  const int paid = own->LoseHP(hurt);
  // A board's displaySkillHurt shows what its opponent lost, as in HurtOppo, so her own loss goes
  // through the opposing board.
  if (PropLayer* oppo = own->oppo_layer()) oppo->displaySkillHurt(paid);
  // Doubled from the amount asked, not from `paid`. HurtOppo tests the end of the game again, so
  // if her payment ended it, the opponent loses nothing.
  HurtOppo(2 * hurt);
}

// ---- Skill 2: power absorb ----

void NinaWitch::MakePowerSprites() {
  engine::Layer* own = prop_layer_->wood_rect();
  engine::Layer* oppo = prop_layer_->oppo_layer()->wood_rect();
  for (engine::Sprite*& ring : power_ring_sprites_) {
    ring = HiddenSprite("allwitch/4/powerAbsorb/magicRing.png", {265, 220}, own, 1);
  }
  for (int k = 0; k < 4; ++k) {
    frame_sprites_[k] = HiddenSprite("allwitch/4/powerAbsorb/frame.png", kFramePlaces[k], oppo, 1);
    frame_sprites_[k]->set_scale(0.78f);
    frame_sprites_[k]->set_rotation(kFrameRotations[k]);
    power_suck_sprites_[k] =
        HiddenSprite("allwitch/4/absorb/suck/suck0000.png", kPowerSuckStarts[k].at, oppo, 1);
  }
  power_dance_sprite_ = HiddenSprite("allwitch/4/sacfrice/dance/dance0000.png", {265, 230}, oppo, 1);
  power_dance_sprite_->set_scale(0.8f);
  for (int k = 0; k < 3; ++k) {
    spark_sprites_[k] = HiddenSprite("allwitch/4/absorb/suck/suck0000.png", kSparkStarts[k], oppo, 1);
    spark_sprites_[k]->set_flip_x(k != 1);
  }
  // The array must have exactly 16 entries, since MakeSideFlames takes it by reference to that
  // size.
  MakeSideFlames(flame_sprites_, "allwitch/4/powerAbsorb/flame/flame0000.png", 40, 509, oppo);
}

// `n` is a percentage here, not HP. Her board is not raised, because the pictures over the
// opposing board are that board's own children. The last spark ends 0.8 + 0.6 + 0.6 = 2 s after
// the start at 1.7 s, when CancelPower runs.
void NinaWitch::UseActiveSkillThree(int n) {
  PlaySkillSounds(kVoice, 2);
  PropLayer* own = prop_layer_;
  if (!own || !own->oppo_layer()) return;
  if (!power_ring_sprites_[0]) MakePowerSprites();
  for (engine::Sprite* ring : power_ring_sprites_) ring->set_scale(1.3f);
  for (int k = 0; k < 4; ++k) {
    power_suck_sprites_[k]->set_position(kPowerSuckStarts[k].at);
    power_suck_sprites_[k]->set_scale(kPowerSuckStarts[k].scale);
  }
  for (int k = 0; k < 3; ++k) {
    // The sparks move by offsets, so without this each cast would begin where the last one ended.
    spark_sprites_[k]->set_position(kSparkStarts[k]);
    spark_sprites_[k]->set_scale(0.1f);
    spark_sprites_[k]->set_opacity(255);
  }
  for (engine::Sprite* frame : frame_sprites_) frame->set_opacity(255);
  for (engine::Sprite* flame : flame_sprites_) flame->set_opacity(255);
  BeginAfterWait(&NinaWitch::BeginPower);
  After(kPowerSeconds, [this, n] { CancelPower(n); });
}

void NinaWitch::BeginPower() {
  for (int k = 0; k < 2; ++k) {
    power_ring_sprites_[k]->RunAction(ShowPlayHide(0.1333f * k, FadeOutScaling(1.0f / 6, 4.0f)));
  }
  for (int k = 0; k < 4; ++k) {
    power_suck_sprites_[k]->RunAction(ShowPlayHide(
        kPowerSuckDelays[k],
        engine::Spawn::create({engine::ScaleTo::create(0.5f, kPowerSuckEnds[k].scale),
                               engine::MoveTo::create(0.5f, kPowerSuckEnds[k].at), SuckTwice()})));
  }
  for (int k = 0; k < 3; ++k) {
    const Spark& spark = kSparks[k];
    spark_sprites_[k]->RunAction(ShowPlayHide(
        spark.delay,
        engine::Sequence::create(
            {engine::Spawn::create({engine::ScaleTo::create(0.6f, spark.scale),
                                    engine::MoveBy::create(0.6f, spark.rise), SuckTwice()}),
             engine::Spawn::create({engine::MoveBy::create(0.4f, spark.drift), SuckTwice(),
                                    engine::FadeOut::create(0.6f)})})));
  }
  power_dance_sprite_->RunAction(ShowPlayHide(0.5f, AnimationOf(kDance, 13, 1.0f / 15)));
  for (engine::Sprite* frame : frame_sprites_) {
    frame->RunAction(ShowPlayHide(
        0.5f, engine::Sequence::create({engine::FadeIn::create(0.1f),
                                        engine::DelayTime::create(0.5f),
                                        engine::FadeOut::create(0.2f)})));
  }
  for (engine::Sprite* flame : flame_sprites_) {
    flame->RunAction(ShowPlayHide(
        0.5f, engine::Sequence::create(
                  {engine::FadeIn::create(0.1f),
                   engine::Repeat::create(
                       AnimationOf("allwitch/4/powerAbsorb/flame/flame000", 5, 1.0f / 15), 4)})));
  }
}

// Truncates toward zero: a quarter left of 250 HP at 10 percent is 6.25, so 6 is taken, and a very
// small share gives 0.
int NinaWitch::PowerDrain(float remainder, int maximum, int percent) {
  return static_cast<int>(remainder * static_cast<float>(maximum) * static_cast<float>(percent) /
                          100.0f);
}

void NinaWitch::CancelPower(int percent) {
  for (engine::Sprite* ring : power_ring_sprites_) ring->set_opacity(255);
  PropLayer* own = prop_layer_;
  PropLayer* oppo = own->oppo_layer();
  const ProgressLayer* bar = oppo ? oppo->hp_progress() : nullptr;
  // A bar implies an opposing board, so `oppo` needs no test of its own below. The ring opacities
  // are already restored by now.
  if (!bar || own->is_end_game()) return;
  // The share of the opposing bar's own maximum, whoever fights there; she heals by what it
  // really lost.
  const int drain = PowerDrain(bar->GetRemainderPercent(), 2 * bar->half_hp(), percent);
  const int taken = oppo->LoseHP(drain);
  own->GainHP(taken);
  own->displaySkillHurt(taken);
}
