/*
 * Runs an ice attack, a weakening and a storm as action sequences whose call-backs hold props,
 * halve amounts and clean up. The argument n differs by skill: props to freeze, seconds of
 * weakening, or the storm's damage. Ice arrows and storm keep separate queues of records, but a
 * release checks both, so a prop held twice stays disabled until the last holder ends. Records are
 * addressed by index and stay queued until Reset. The weakening is a flag that WillSubHP reads,
 * and a cast counter lets only the latest cast end it.
 */
#include "witch/icewitch.h"

#include <algorithm>
#include <cstdlib>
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

namespace {

// The folder of her skill voices.
constexpr int kVoice = 1;
constexpr int kWeakSprites = 4;
// Marks the sequence of weakening seconds on her board, so that a new cast can stop the one
// before.
constexpr int kWeakTag = 0x1ce;
const std::pair<int, int> kStormCells[] = {{1, 1}, {1, 4}, {4, 1}, {4, 4}};
// Must match the length of kStormCells: a cast adds this many records and CancelStorm releases the
// same number.
constexpr int kStormCellCount = 4;

}  // namespace

IceWitch::IceWitch() {
  id_ = 0;
}

void IceWitch::WillSubHP(int* amount) {
  // The amount is changed in place by integer division, so 7 becomes 3 and 1 becomes 0.
  if (is_weaking_) *amount /= 2;
}

void IceWitch::Reset() {
  // The sprites and held props belong to the last battle's boards, which are going away.
  ForgetLastBattle();
  frozen_infos_.clear();
  storm_infos_.clear();
  // The marks go back together with the queues; left above 0, they would start the searches past
  // the end of an empty queue.
  frozen_begin_ = 0;
  storm_begin_ = 0;
  // A weakening cut short by the end of its battle has to be switched off here, or it would carry
  // over into the next one.
  is_weaking_ = false;
  // Null in the first element makes UseActiveSkillTwo build the set again on the new boards.
  std::fill(std::begin(weak_sprites_), std::end(weak_sprites_), nullptr);
  weak_bg_ = nullptr;
  std::fill(std::begin(weak_ani_sprites_), std::end(weak_ani_sprites_), nullptr);
}

bool IceWitch::IsHeld(int x, int y) const {
  const LockInfo cell{x, y, nullptr};
  // Both queues are searched, each from its first live record on, so an ice arrow also avoids the
  // cells of a running storm.
  return std::find(frozen_infos_.begin() + frozen_begin_, frozen_infos_.end(), cell) !=
             frozen_infos_.end() ||
         std::find(storm_infos_.begin() + storm_begin_, storm_infos_.end(), cell) !=
             storm_infos_.end();
}

std::pair<int, int> IceWitch::GetValidPos() const {
  PropLayer* oppo = prop_layer_ ? prop_layer_->oppo_layer() : nullptr;
  if (!oppo) return {0, 0};
  return PickFreeCell(*oppo, [this](int x, int y) { return IsHeld(x, y); });
}

// Disables the prop that stands in the recorded cell now. The record keeps the pointer, so the
// release reaches this same prop whatever the cell contains by then.
void IceWitch::Hold(std::deque<LockInfo>* infos, int index) {
  LockInfo& info = (*infos)[index];
  info.prop = prop_layer_->oppo_layer()->prop_at(info.x, info.y);
  info.prop->set_is_enabled(false);
}

// The mark moves first, so the records being released do not count as holders of their own props.
// With begin 3 and end 5, records 3 and 4 are released and the search for other holders starts at
// 5. This relies on the casts of one skill ending in the order they began.
void IceWitch::ReleaseRecords(std::deque<LockInfo>* infos, int begin, int end, int* first_held) {
  *first_held = std::max(*first_held, end);
  for (int i = begin; i < end; ++i) {
    Prop* prop = (*infos)[i].prop;
    // A prop that another skill still holds stays held until that one lets it go.
    if (prop && !IsPropHeld(prop)) prop->set_is_enabled(true);
  }
}

bool IceWitch::IsPropHeld(const Prop* prop) const {
  // Props are compared, not cells. A record whose arrow is still in flight has a null prop and
  // matches none.
  auto holds = [prop](const LockInfo& info) { return info.prop == prop; };
  return std::any_of(frozen_infos_.begin() + frozen_begin_, frozen_infos_.end(), holds) ||
         std::any_of(storm_infos_.begin() + storm_begin_, storm_infos_.end(), holds);
}

// ---- Skill 0: ice arrows ----

void IceWitch::UseActiveSkillOne(int n) {
  PlaySkillSounds(kVoice, 0);
  PropLayer* own = prop_layer_;
  PropLayer* oppo = own ? own->oppo_layer() : nullptr;
  if (!oppo) return;
  // Indexes go on from the earlier casts: after 3 arrows, a cast with n = 2 gets records 3 and 4.
  const int begin = static_cast<int>(frozen_infos_.size());
  const float bs = WindowUtil::button_scale;
  const engine::Point start = (own->center_position(2, 2) + own->center_position(3, 3)) / 2;
  PropHandler* handler = own->prop_handler();
  for (int i = 0; i < n; ++i) {
    const std::pair<int, int> cell = GetValidPos();
    // Recorded before the next cell is picked, so that two arrows of one cast do not choose the
    // same one.
    frozen_infos_.push_back({cell.first, cell.second, nullptr});
    const int index = begin + i;
    const engine::Point target = oppo->center_position(cell.first, cell.second);
    engine::Sprite* arrow = handler ? handler->GetAvailableNode() : nullptr;
    // Without a free arrow sprite the prop freezes at once instead of after a flight; its record
    // is already in place.
    if (!arrow) {
      IceOppo(index);
      continue;
    }
    handler->ResetNode(arrow);
    arrow->set_rotation(-PropHandler::GetAngle(start, target));
    arrow->set_position(start);
    arrow->set_display_frame_name("anim/ice/arrow.png");
    arrow->set_scale(own->GetScaleFactor());
    arrow->set_visible(false);
    // Arrow i waits i * kArrowGap, so the arrows leave one after another.
    arrow->RunAction(engine::Sequence::create(
        {engine::DelayTime::create(i * kArrowGap), engine::Show::create(),
         engine::Spawn::create({engine::ScaleTo::create(kArrowSeconds, oppo->GetScaleFactor() * bs),
                                engine::MoveTo::create(kArrowSeconds, target)}),
         PropHandler::LandingOf(arrow, ThisBattle([this, index] { IceOppo(index); })),
         engine::Hide::create()}));
  }
  After(kFrozenSeconds, [this, begin, n] { CancelFrozen(begin, n); });
}

void IceWitch::IceOppo(int index) {
  // An arrow that arrives after its cast was released holds nothing.
  if (index < frozen_begin_) return;
  Hold(&frozen_infos_, index);
  Prop* prop = frozen_infos_[index].prop;

  engine::Sprite* ice = prop->effect_sprite();
  // The effect sprite belongs to the prop and may still be running an earlier animation, which
  // would fight with the new one.
  ice->StopAllActions();
  ice->set_display_frame_name("prop/anim/arrow/ice.png");
  ice->set_visible(false);
  ice->set_scale(0.3f);
  const float step = 1.0f / 15;
  // The ice first reaches full size after three steps of 1/15 s, that is 0.2 s, just when the hit
  // animation below appears.
  ice->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(2 * step), engine::Show::create(),
       engine::ScaleTo::create(step, 1.0f), engine::ScaleTo::create(step, 1.2f),
       engine::ScaleTo::create(step, 1.0f), engine::DelayTime::create(8.0f / 3),
       AnimationOf("prop/anim/arrow/iceExplosion/iceExplosion000", 10, step),
       engine::Hide::create()}));

  engine::Sprite* picture = prop->sprite();
  auto* hit = static_cast<engine::Sprite*>(picture->GetChildByTag(kIceHitTag));
  // The hit picture is made once for each prop sprite; later hits find it by its tag and restart
  // it.
  if (!hit) {
    hit = SpriteUtil::GetSprite("prop/anim/arrow/iceHit/iceHit0000.png");
    hit->set_position(
        engine::Point(picture->content_size().width / 2, picture->content_size().height / 2));
    picture->AddChild(hit, 65536, kIceHitTag);
  }
  hit->StopAllActions();
  hit->set_visible(true);
  hit->RunAction(engine::Sequence::create(
      {engine::Hide::create(), engine::DelayTime::create(0.2f), engine::Show::create(),
       AnimationOf("prop/anim/arrow/iceHit/iceHit000", 11, 1.0f / 30), engine::Hide::create()}));
}

void IceWitch::CancelFrozen(int begin, int count) {
  // The damage counts all props of the cast, whether or not their arrows landed.
  HurtOppo(kFrozenHurtPerProp * count);
  ReleaseRecords(&frozen_infos_, begin, begin + count, &frozen_begin_);
}

// ---- Skill 1: weakening ----

void IceWitch::MakeWeakSprites() {
  // The pulsing sprites go on her own board, while the background and the bands go on the opposing
  // one.
  PropLayer* own = prop_layer_;
  PropLayer* oppo = own->oppo_layer();
  for (engine::Sprite*& sprite : weak_sprites_) {
    sprite = SpriteUtil::GetSprite("prop/anim/weak/weak.png");
    sprite->set_position(engine::Point(503, 410));
    sprite->set_visible(false);
    own->wood_rect()->AddChild(sprite, 1);
  }
  weak_bg_ = SpriteUtil::GetSprite("prop/anim/weak/weak_bg.png");
  weak_bg_->set_position(engine::Point(273, 220));
  weak_bg_->set_scale(1.8f, 1.55f);
  oppo->wood_rect()->AddChild(weak_bg_);
  // One band for each side of the board, with the same picture turned to face it.
  const struct {
    engine::Point at;
    float rotation;
  } kBands[kWeakSprites] = {{{259, 370}, 0}, {{259, 80}, 180}, {{100, 220}, -90}, {{410, 220}, 90}};
  for (int i = 0; i < kWeakSprites; ++i) {
    weak_ani_sprites_[i] = SpriteUtil::GetSprite("prop/anim/weak/weak_ani/weak_ani0000.png");
    weak_ani_sprites_[i]->set_scale(1.5f);
    weak_ani_sprites_[i]->set_position(kBands[i].at);
    weak_ani_sprites_[i]->set_rotation(kBands[i].rotation);
    oppo->wood_rect()->AddChild(weak_ani_sprites_[i]);
  }
}

void IceWitch::UseActiveSkillTwo(int n) {
  PlaySkillSounds(kVoice, 1);
  PropLayer* own = prop_layer_;
  if (!own || !own->oppo_layer()) return;
  if (!weak_sprites_[0]) MakeWeakSprites();
  // The end of an earlier cast compares its number with this counter and does nothing once a newer
  // cast has begun.
  const int cast = ++weak_cast_;
  const float bs = WindowUtil::button_scale;

  // Elements 0 to 2 are the rings and element 3 is the pulse. The rings are visible but fully
  // transparent until ResetNode makes them opaque.
  for (int k = 0; k < 3; ++k) {
    weak_sprites_[k]->StopAllActions();
    weak_sprites_[k]->set_opacity(0);
    weak_sprites_[k]->set_visible(true);
  }
  engine::Sprite* pulse = weak_sprites_[3];
  pulse->StopAllActions();
  pulse->set_scale(bs * 0.2f);
  pulse->set_visible(true);
  pulse->RunAction(engine::Sequence::create({engine::ScaleTo::create(1.0f / 6, bs * 0.7f),
                                             engine::ScaleTo::create(0.1f, bs),
                                             engine::ScaleTo::create(0.1f, bs * 0.7f)}));

  // A new cast takes over the seconds of the one before.
  own->StopActionByTag(kWeakTag);
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::DelayTime::create(kWeakDelay),
      engine::CallFunc::create([pulse, bs] { pulse->set_scale(bs * 0.7f); })};
  // With n = 3, RepeatWeaking runs at kWeakDelay and 1 and 2 s later, and CancelWeak comes at
  // kWeakDelay + 3. If an earlier cast was already weakening, the flag stays on through the new
  // delay.
  for (int i = 0; i < n; ++i) {
    steps.push_back(engine::CallFunc::create(ThisBattle([this] { RepeatWeaking(); })));
    steps.push_back(engine::DelayTime::create(1));
  }
  engine::Action* seconds = engine::Sequence::create(steps);
  seconds->set_tag(kWeakTag);
  own->RunAction(seconds);

  weak_bg_->set_visible(true);
  for (engine::Sprite* band : weak_ani_sprites_) {
    band->set_visible(true);
    band->StopAllActions();
    band->RunAction(engine::RepeatForever::create(
        AnimationOf("prop/anim/weak/weak_ani/weak_ani000", 20, 1.0f / 30)));
  }
  After(n + kWeakDelay, [this, cast] { CancelWeak(cast); });
}

void IceWitch::RepeatWeaking() {
  is_weaking_ = true;
  const float bs = WindowUtil::button_scale;
  // The steps add up to 29/30 s, so one pulse is over just before the next second starts another.
  weak_sprites_[3]->RunAction(engine::Sequence::create(
      {engine::ScaleTo::create(1.0f / 6, bs * 0.7f), engine::ScaleTo::create(0.1f, bs),
       engine::ScaleTo::create(0.1f, bs * 0.7f), engine::DelayTime::create(1.0f / 3),
       engine::ScaleTo::create(8.0f / 30, 0.2f)}));
  for (int k = 0; k < 3; ++k) {
    engine::Sprite* ring = weak_sprites_[k];
    // Ring k starts 0.1 * k later and rests that much less at the end: 0 + 10/30 + 20/30 for k = 0
    // and 6/30 + 10/30 + 14/30 for k = 2 both give 1 s, besides kWeakDelay.
    ring->RunAction(
        engine::Sequence::create({engine::DelayTime::create(0.1f * k + kWeakDelay),
                                  engine::CallFunc::create([this, ring] { ResetNode(ring); }),
                                  engine::Spawn::create({engine::ScaleTo::create(1.0f / 3, bs),
                                                         engine::FadeOut::create(1.0f / 3)}),
                                  engine::DelayTime::create((20 - 3 * k) / 30.0f)}));
  }
}

// Brings a ring back to small and opaque, from where it grows to full size and fades out again.
void IceWitch::ResetNode(engine::Node* node) {
  node->set_scale(WindowUtil::button_scale * 0.7f);
  node->set_opacity(255);
}

void IceWitch::CancelWeak(int cast) {
  if (cast != weak_cast_) return;
  is_weaking_ = false;
  for (engine::Sprite* sprite : weak_sprites_) sprite->set_visible(false);
  weak_bg_->set_visible(false);
  for (engine::Sprite* band : weak_ani_sprites_) {
    // The bands repeat forever, so they have to be stopped as well as hidden.
    band->StopAllActions();
    band->set_visible(false);
  }
}

// ---- Skill 2: storm ----

void IceWitch::UseActiveSkillThree(int n) {
  PlaySkillSounds(kVoice, 2);
  PropLayer* own = prop_layer_;
  PropLayer* oppo = own ? own->oppo_layer() : nullptr;
  if (!oppo) return;
  const int begin = static_cast<int>(storm_infos_.size());
  const float bs = WindowUtil::button_scale;
  // The cells are fixed and not chosen by GetValidPos, so one may already be held by an ice arrow.
  // The release allows for this by asking IsPropHeld.
  for (int i = 0; i < kStormCellCount; ++i) {
    const int x = kStormCells[i].first;
    const int y = kStormCells[i].second;
    storm_infos_.push_back({x, y, nullptr});
    // The volleys of one arrow share a single record, so a cast adds four records however many
    // volleys it has.
    const int index = begin + i;
    const engine::Point target = oppo->center_position(x, y);
    const engine::Size size = oppo->prop_at(x, y)->sprite()->content_size();
    const engine::Point start(target.x - 2 * size.width, target.y + 2 * size.height);

    engine::Sprite* arrow = SpriteUtil::GetSprite("prop/anim/storm/arrow.png");
    arrow->set_rotation(-PropHandler::GetAngle(start, target));
    arrow->set_anchor_point(engine::Point(0.5f, 0.5f));
    arrow->set_position(start);
    arrow->set_visible(false);
    own->AddChild(arrow);
    engine::FiniteTimeAction* volley = engine::Sequence::create(
        {engine::Show::create(),
         engine::Spawn::create({engine::ScaleTo::create(kArrowSeconds, oppo->GetScaleFactor() * bs),
                                engine::MoveTo::create(kArrowSeconds, target)}),
         engine::CallFunc::create(ThisBattle([this, index] { StormOppo(index); })),
         engine::Hide::create(), engine::DelayTime::create(0.4f),
         engine::MoveTo::create(0, start)});
    // The arrow goes once its volleys are over, so casts do not pile sprites up on the board.
    arrow->RunAction(engine::Sequence::create(
        {engine::Repeat::create(volley, kStormVolleys), engine::RemoveSelf::create()}));
  }
  After(kStormSeconds, [this, begin, n] { CancelStorm(begin, n); });
}

void IceWitch::StormOppo(int index) {
  // Released records stay in the queue, so a late volley can still read its cell by index.
  const LockInfo& info = storm_infos_[index];
  Prop* prop = prop_layer_->oppo_layer()->prop_at(info.x, info.y);
  // The volleys after the release only snow; they hold nothing again.
  if (index >= storm_begin_) Hold(&storm_infos_, index);
  engine::Sprite* snow = prop->effect_sprite();
  if (PropHandler* handler = prop_layer_->prop_handler()) handler->ResetNode(snow);
  snow->RunAction(engine::Sequence::create(
      {AnimationOf("prop/anim/storm/snow/snow000", 13, 1.0f / 30), engine::Hide::create()}));
}

void IceWitch::CancelStorm(int begin, int hurt) {
  // The storm hurts once, at its end, by the n of its own cast and not by the props it held.
  HurtOppo(hurt);
  ReleaseRecords(&storm_infos_, begin, begin + kStormCellCount, &storm_begin_);
}
