/*
 * Turns each cast into timed actions whose call-backs do the damage and the holding, while sprites
 * on the opposing board show it. A cast checks that both boards exist, makes its sprites if they
 * are still null, then queues its steps. Pictures and damage run on separate timers, so the times
 * in the constants have to agree with each other. The call-backs use the sprite pointers untested,
 * so a cast must have made the sprites before they run. Reset clears those pointers and the wall
 * count for the next battle.
 */
#include "witch/joviawitch.h"

#include <algorithm>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/prophandler.h"
#include "gamepage/proplayer/proplayer.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"
#include "witch/skillactions.h"

using skillactions::AnimationOf;
using skillactions::HiddenSprite;

namespace {

// The folder of her skill voices.
constexpr int kVoice = 2;
constexpr int kFireballRaise = 1;
constexpr float kFireballWait = 2.0f;
// The wait and the flight add up to kFireballSeconds, 2.0 + 0.5 = 2.5, so the explosion starts as
// the ball lands; change the three together.
constexpr float kFireballFlight = 0.5f;
// One second apart, the first as the wall rises: 1.7, 2.7, 3.7, 4.7 and 5.7 s after the cast. The
// wall ends at kWallSeconds, 6.7, one second after the last burn.
constexpr int kWallBurns = 5;
constexpr float kMeteorStart = 2.0f;

struct Boom {
  engine::Point at;
  float scale;
  // Seconds after the fireball lands, not after the cast.
  float delay;
};
const Boom kBoomPlaces[JoviaWitch::kBooms] = {{{220, 240}, 1.0f, 0},
                                              {{110, 220}, 0.6f, 0.2f},
                                              {{235, 350}, 1.0f, 0.3667f},
                                              {{300, 218}, 0.7f, 0.6f},
                                              {{280, 110}, 0.4f, 0.5f}};

struct Meteor {
  engine::Point from;
  engine::Point to;
  float scale;
  // Seconds counted from kMeteorStart, which staggers the meteors within the shower.
  float delay;
  float flight;
};
// Every path drops two units for each one it moves left, as in (180, 400) to (120, 280), so the
// meteors fall in parallel.
const Meteor kMeteorPaths[JoviaWitch::kMeteors] = {
    {{180, 400}, {120, 280}, 0.3f, 0, 0.3f},        {{210, 280}, {150, 160}, 0.6f, 0, 0.4f},
    {{250, 520}, {160, 340}, 0.8f, 0, 0.5f},        {{440, 280}, {350, 100}, 0.7f, 0.1f, 0.3f},
    {{310, 420}, {220, 240}, 0.4f, 0.1f, 0.2f},     {{465, 640}, {285, 280}, 0.7f, 0.1667f, 0.4f},
    {{320, 560}, {230, 380}, 0.6f, 0.1667f, 0.5f},  {{390, 390}, {300, 210}, 0.5f, 0.1667f, 0.3f},
    {{430, 450}, {340, 270}, 0.8f, 0.2667f, 0.2f},  {{500, 560}, {410, 380}, 0.7f, 0.3f, 0.3f}};

}  // namespace

JoviaWitch::JoviaWitch() {
  id_ = kId;
}

void JoviaWitch::Reset() {
  // The sprites and held rows belong to the last battle's boards, which are going away.
  ForgetLastBattle();
  // A count left over from a wall cut short would keep the next battle's walls from ever reaching
  // zero, and their rows would stay held.
  walls_ = 0;
  // Null marks a set as not made yet. The casts test just one pointer of a set, so a set has to be
  // cleared as a whole.
  std::fill(std::begin(boom_sprites_), std::end(boom_sprites_), nullptr);
  flame_wall_sprite_ = nullptr;
  std::fill(std::begin(lighting_sprites_), std::end(lighting_sprites_), nullptr);
  std::fill(std::begin(meteor_sprites_), std::end(meteor_sprites_), nullptr);
  std::fill(std::begin(aerolite_sprites_), std::end(aerolite_sprites_), nullptr);
}

// ---- Skill 0: fireball ----

void JoviaWitch::MakeBoomSprites() {
  engine::Layer* wood = prop_layer_->oppo_layer()->wood_rect();
  for (int k = 0; k < kBooms; ++k) {
    boom_sprites_[k] =
        HiddenSprite("allwitch/3/fireball/boom/boom0000.png", kBoomPlaces[k].at, wood, 1);
    boom_sprites_[k]->set_scale(kBoomPlaces[k].scale);
  }
}

void JoviaWitch::UseActiveSkillOne(int n) {
  PlaySkillSounds(kVoice, 0);
  PropLayer* own = prop_layer_;
  PropLayer* oppo = own ? own->oppo_layer() : nullptr;
  if (!oppo) return;
  const engine::Point start = own->center_position(2, 2);
  const engine::Point target = oppo->center_position(2, 2);
  engine::Sprite* fireball = SpriteUtil::GetSprite("allwitch/3/fireball/flame.png");
  // The angle comes from the same two points as the flight, so the picture follows the path
  // wherever the boards stand.
  fireball->set_rotation(180 - PropHandler::GetAngle(start, target));
  fireball->set_anchor_point(engine::Point(0.5f, 0.5f));
  fireball->set_position(start);
  fireball->set_scale(own->GetScaleFactor());
  fireball->set_visible(false);
  own->AddChild(fireball);
  // Paired with the LowerBoard in BeginFlameExplosion, 2.5 s later.
  RaiseBoard(kFireballRaise);
  const float bs = WindowUtil::button_scale;
  fireball->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(kFireballWait), engine::Show::create(),
       engine::Spawn::create(
           {engine::ScaleTo::create(kFireballFlight, oppo->GetScaleFactor() * bs),
            engine::MoveTo::create(kFireballFlight, target)}),
       engine::RemoveSelf::create()}));
  if (!boom_sprites_[0]) MakeBoomSprites();
  // The explosion hangs on the board and not on the fireball, which removes itself at that same
  // moment. ThisBattle keeps a late call from reaching sprite pointers that Reset has nulled.
  own->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(kFireballSeconds),
       engine::CallFunc::create(ThisBattle([this, n] { BeginFlameExplosion(n); }))}));
}

void JoviaWitch::BeginFlameExplosion(int hurt) {
  LowerBoard();
  for (int k = 0; k < kBooms; ++k) {
    engine::Sprite* boom = boom_sprites_[k];
    // A second fireball can land while the first one's booms still play; stopping them keeps the
    // old Hide from cutting the new explosion short.
    boom->StopAllActions();
    boom->RunAction(engine::Sequence::create(
        {engine::DelayTime::create(kBoomPlaces[k].delay), engine::Show::create(),
         AnimationOf("allwitch/3/fireball/boom/boom000", 6, 1.0f / 15), engine::Hide::create()}));
  }
  // The whole damage falls at the landing, though the booms go on until 0.6 + 6/15 = 1.0 s after
  // it.
  HurtOppo(hurt);
}

// ---- Skill 1: wall of flame ----

void JoviaWitch::MakeWallSprites() {
  engine::Layer* wood = prop_layer_->oppo_layer()->wood_rect();
  flame_wall_sprite_ =
      HiddenSprite("allwitch/3/flamewall/flame/flame0000.png", {270, 72}, wood, 1);
  flame_wall_sprite_->set_scale(0.9f);
  for (int k = 0; k < kFlashes; ++k) {
    lighting_sprites_[k] = HiddenSprite("allwitch/3/flamewall/lighting/lighting0000.png",
                                        {66.0f + 68 * k, 110}, wood, 1);
    lighting_sprites_[k]->set_scale_x(1.4f);
  }
}

void JoviaWitch::UseActiveSkillTwo(int n) {
  PlaySkillSounds(kVoice, 1);
  PropLayer* own = prop_layer_;
  if (!own || !own->oppo_layer()) return;
  if (!flame_wall_sprite_) MakeWallSprites();
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::DelayTime::create(kWallDelay),
      engine::CallFunc::create(ThisBattle([this] { BeginFlameBall(); }))};
  // Each burn passes the full n: with n = 20, HurtOppo gets 20 five times, 100 in all. No delay
  // stands before the first burn, so it follows BeginFlameBall at once.
  for (int i = 0; i < kWallBurns; ++i) {
    steps.push_back(engine::CallFunc::create(ThisBattle([this, n] { FlameHurt(n); })));
    steps.push_back(engine::DelayTime::create(1));
  }
  own->RunAction(engine::Sequence::create(steps));
  After(kWallSeconds, [this] { CancelFlameBall(); });
}

void JoviaWitch::BeginFlameBall() {
  ++walls_;
  PropLayer* oppo = prop_layer_->oppo_layer();
  for (int x = 0; x < PropLayer::kSize; ++x) {
    for (int y = 0; y < kWallRows; ++y) oppo->prop_at(x, y)->set_is_enabled(false);
  }
  flame_wall_sprite_->set_visible(true);
  for (engine::Sprite* flash : lighting_sprites_) flash->set_visible(true);
  // One endless animation each, however many walls stand.
  if (flame_wall_sprite_->NumberOfRunningActions() == 0) {
    flame_wall_sprite_->RunAction(engine::RepeatForever::create(
        AnimationOf("allwitch/3/flamewall/flame/flame000", 18, 1.0f / 15)));
  }
  // The flashes start and stop together, so the first one answers for all of them.
  if (lighting_sprites_[0]->NumberOfRunningActions() == 0) {
    for (engine::Sprite* flash : lighting_sprites_) {
      flash->RunAction(engine::RepeatForever::create(
          AnimationOf("allwitch/3/flamewall/lighting/lighting000", 6, 1.0f / 15)));
    }
  }
}

void JoviaWitch::FlameHurt(int hurt) {
  HurtOppo(hurt);
}

void JoviaWitch::CancelFlameBall() {
  // With a second wall raised 3 s after the first, the count is 2: the first end brings it to 1
  // and leaves everything standing, the second brings it to 0 and clears up. A count already at 0,
  // as after Reset, returns before the null sprites are touched.
  if (walls_ == 0 || --walls_ > 0) return;
  flame_wall_sprite_->StopAllActions();
  flame_wall_sprite_->set_visible(false);
  for (engine::Sprite* flash : lighting_sprites_) {
    flash->StopAllActions();
    flash->set_visible(false);
  }
  // The props in the two rows now: the held ones have not moved, nothing below them went.
  PropLayer* oppo = prop_layer_->oppo_layer();
  for (int x = 0; x < PropLayer::kSize; ++x) {
    for (int y = 0; y < kWallRows; ++y) oppo->prop_at(x, y)->set_is_enabled(true);
  }
}

// ---- Skill 2: meteors ----

void JoviaWitch::MakeMeteorSprites() {
  engine::Layer* wood = prop_layer_->oppo_layer()->wood_rect();
  for (int k = 0; k < kMeteors; ++k) {
    const Meteor& path = kMeteorPaths[k];
    meteor_sprites_[k] = HiddenSprite("allwitch/3/fireball/flame.png", path.from, wood, 1);
    meteor_sprites_[k]->set_rotation(180 - PropHandler::GetAngle(path.from, path.to));
    meteor_sprites_[k]->set_scale(path.scale);
    aerolite_sprites_[k] =
        HiddenSprite("allwitch/3/aerolite/aerolite/aerolite0000.png", path.to, wood, 1);
    aerolite_sprites_[k]->set_scale(path.scale);
  }
}

void JoviaWitch::UseActiveSkillThree(int n) {
  PlaySkillSounds(kVoice, 2);
  PropLayer* own = prop_layer_;
  if (!own || !own->oppo_layer()) return;
  if (!meteor_sprites_[0]) MakeMeteorSprites();
  for (int k = 0; k < kMeteors; ++k) {
    const Meteor& path = kMeteorPaths[k];
    engine::Sprite* meteor = meteor_sprites_[k];
    // An earlier cast's meteor may still be in the air, and a finished flight leaves it at
    // path.to, so each one is stopped, hidden and put back at its start.
    meteor->StopAllActions();
    meteor->set_visible(false);
    meteor->set_position(path.from);
    meteor->RunAction(engine::Sequence::create(
        {engine::DelayTime::create(path.delay + kMeteorStart), engine::Show::create(),
         engine::MoveTo::create(path.flight, path.to), engine::Hide::create()}));
    engine::Sprite* impact = aerolite_sprites_[k];
    impact->StopAllActions();
    impact->set_visible(false);
    impact->set_position(path.to);
    // The impact waits until its meteor arrives and hides; for the first path that is 0 + 2.0 +
    // 0.3 = 2.3 s after the cast.
    impact->RunAction(engine::Sequence::create(
        {engine::DelayTime::create(path.delay + kMeteorStart + path.flight),
         engine::Show::create(),
         AnimationOf("allwitch/3/aerolite/aerolite/aerolite000", 8, 1.0f / 15),
         engine::Hide::create()}));
  }
  // The last impact to finish is the seventh, at 0.1667 + 2.0 + 0.5 + 8/15 = 3.2 s, which is
  // kMeteorSeconds, so the damage comes as the shower ends. A longer path or delay needs a longer
  // kMeteorSeconds.
  After(kMeteorSeconds, [this, n] { CancelAerolite(n); });
}

// One hit stands for all ten meteors. No sprite needs hiding here, since each one's sequence ends
// with its own Hide.
void JoviaWitch::CancelAerolite(int hurt) {
  HurtOppo(hurt);
}
