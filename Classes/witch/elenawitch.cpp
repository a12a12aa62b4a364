/*
 * Runs three timed poison skills by building action sequences on sprites and on the witch's own
 * board, whose call-backs hold props, hurt and clean up. A skill plays its voice first and then
 * gives up if there is no opposing board. Skill 0 works on a queue of numbered records: a cast
 * appends five, each landing fills in the prop it disables, and CancelPoison enables the props and
 * drops the records. The other skills keep no records; the arrow reuses sprites made once per
 * battle, and a cast counter tells which cast may hide them.
 */
#include "witch/elenawitch.h"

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

namespace {

// The folder of her skill voices.
constexpr int kVoice = 2;
constexpr int kSkullRaise = 2;
constexpr float kSkullFlight = 0.4f;
// A blink takes 0.5 s to red and 0.5 s back, so flight and blinks last 0.4 + 5 = 5.4 s. That
// equals kSkullSeconds, so the picture goes as the props are let go.
constexpr int kSkullBlinks = 5;
constexpr int kSkullTicks = 5;
const std::pair<int, int> kFogCells[] = {{1, 1}, {1, 4}, {4, 1}, {4, 4}};
// A volley is 0.3 s of flight and 0.4 s of rest, so three fill 2.1 s, the value of kFogSeconds.
// Change them together.
constexpr int kFogVolleys = 3;
constexpr float kFogFlight = 0.3f;
// Seconds within a cast: the arrow shows at 1.4 and hits at 1.8, and the bars and flames begin at
// 2.3.
constexpr float kArrowWait = 1.4f;
constexpr float kArrowFlight = 0.4f;
constexpr float kArrowFirstTick = 1.9f;
constexpr int kArrowTicks = 10;
constexpr int kArrowFlames = 20;

engine::Point Middle(const engine::Point& a, const engine::Point& b) {
  return (a + b) / 2;
}

// A picture that plays once on `board` at `at` and goes.
void PlayOnce(PropLayer* board, const char* first_frame, const char* prefix, int frames,
              float seconds, const engine::Point& at, float scale) {
  engine::Sprite* sprite = SpriteUtil::GetSprite(first_frame);
  sprite->set_position(at);
  sprite->set_scale(scale);
  board->AddChild(sprite);
  sprite->RunAction(engine::Sequence::create(
      {AnimationOf(prefix, frames, seconds), engine::RemoveSelf::create()}));
}

}  // namespace

ElenaWitch::ElenaWitch() {
  id_ = kId;
}

void ElenaWitch::Reset() {
  // The held props belong to the last battle's board, which goes with them.
  ForgetLastBattle();
  // Numbering starts again at 0, so a call-back of the old battle that still acted would reach a
  // record of the new one. That is why the queue is cleared together with ForgetLastBattle.
  skull_infos_.clear();
  skull_begin_ = 0;
  skull_dropped_ = 0;
  // These sprites hang on the old board. Null makes UseActiveSkillThree build new ones on the next
  // board.
  std::fill(std::begin(flame_sprites_), std::end(flame_sprites_), nullptr);
  std::fill(std::begin(bar_sprites_), std::end(bar_sprites_), nullptr);
}

bool ElenaWitch::IsHeld(int x, int y) const {
  const LockInfo cell{x, y, nullptr};
  // Records before skull_begin_ are released and no longer block a cell. Subtracting
  // skull_dropped_ turns a record number into a queue index.
  const int first = skull_begin_ - skull_dropped_;
  return std::find(skull_infos_.begin() + first, skull_infos_.end(), cell) != skull_infos_.end();
}

std::pair<int, int> ElenaWitch::GetValidPos() const {
  PropLayer* oppo = prop_layer_ ? prop_layer_->oppo_layer() : nullptr;
  if (!oppo) return {0, 0};
  return PickFreeCell(*oppo, [this](int x, int y) { return IsHeld(x, y); });
}

// ---- Skill 0: skulls ----

void ElenaWitch::UseActiveSkillOne(int n) {
  PlaySkillSounds(kVoice, 0);
  PropLayer* own = prop_layer_;
  PropLayer* oppo = own ? own->oppo_layer() : nullptr;
  if (!oppo) return;
  // The skulls fly above the opposing board.
  RaiseBoard(kSkullRaise);
  const float bs = WindowUtil::button_scale;
  // Numbers go on across casts while the queue shrinks at the front. With 5 records dropped and 5
  // still queued, the next cast gets 10 to 14, and the call-backs keep these numbers because queue
  // indexes shift.
  const int begin = skull_dropped_ + static_cast<int>(skull_infos_.size());
  const engine::Point start = Middle(own->center_position(1, 3), own->center_position(2, 3));
  for (int i = 0; i < kSkulls; ++i) {
    const std::pair<int, int> cell = GetValidPos();
    // The cell is recorded before the skull flies, with no prop yet, so that the next turn of the
    // loop sees it as taken.
    skull_infos_.push_back({cell.first, cell.second, nullptr});
    const int number = begin + i;
    engine::Sprite* skull = SpriteUtil::GetSprite("allwitch/2/skull.png");
    skull->set_scale(own->GetScaleFactor() * bs);
    skull->set_position(start);
    own->AddChild(skull);
    // The original tint is kept so that each blink can return to it.
    const engine::Color3B colour = skull->color();
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::Spawn::create(
            {engine::ScaleTo::create(kSkullFlight, oppo->GetScaleFactor() * 0.8f * bs),
             engine::MoveTo::create(kSkullFlight,
                                    oppo->center_position(cell.first, cell.second))}),
        engine::CallFunc::create(ThisBattle([this, number] { PoisonOppo(number); }))};
    for (int k = 0; k < kSkullBlinks; ++k) {
      steps.push_back(engine::TintTo::create(0.5f, 255, 0, 0));
      steps.push_back(engine::TintTo::create(0.5f, colour));
    }
    steps.push_back(engine::RemoveSelf::create());
    skull->RunAction(engine::Sequence::create(steps));
  }
  std::vector<engine::FiniteTimeAction*> ticks;
  // The drain runs on the board and not on a skull, at 1 to 5 s. With n = 3 a tick hurts 5 * 3 =
  // 15, which makes 75 for the cast.
  for (int i = 0; i < kSkullTicks; ++i) {
    ticks.push_back(engine::DelayTime::create(1));
    ticks.push_back(engine::CallFunc::create(ThisBattle([this, n] { RepeatPioson(n); })));
  }
  own->RunAction(engine::Sequence::create(ticks));
  After(kSkullSeconds, [this, begin] { CancelPoison(begin); });
}

void ElenaWitch::PoisonOppo(int number) {
  // A skull that arrives after its cast was released holds nothing.
  if (number < skull_begin_) return;
  LockInfo& info = Record(number);
  // The prop is looked up on landing, not at the throw, so the one in the cell at that moment is
  // held. The record keeps it for the release.
  info.prop = prop_layer_->oppo_layer()->prop_at(info.x, info.y);
  info.prop->set_is_enabled(false);
}

void ElenaWitch::RepeatPioson(int hurt) {
  HurtOppo(kSkulls * hurt);
}

void ElenaWitch::CancelPoison(int begin) {
  LowerBoard();
  const int end = begin + kSkulls;
  // The cast's own records must stop counting as holders before the search below, or each prop
  // would find itself held and stay disabled. Casts end in the order they began, all after
  // kSkullSeconds, so the mark passes over no live record.
  skull_begin_ = std::max(skull_begin_, end);
  for (int number = std::max(begin, skull_dropped_); number < end; ++number) {
    Prop* prop = Record(number).prop;
    // With begin and skull_dropped_ both 5, the mark is 10 and the search starts at index 5, the
    // first record of the following cast.
    const int first = skull_begin_ - skull_dropped_;
    // A prop another skull still holds stays held until that one lets it go.
    const bool still_held =
        std::any_of(skull_infos_.begin() + first, skull_infos_.end(),
                    [prop](const LockInfo& info) { return info.prop == prop; });
    // The prop is null when its skull never landed, and then there is nothing to enable.
    if (prop && !still_held) prop->set_is_enabled(true);
  }
  while (skull_dropped_ < skull_begin_ && !skull_infos_.empty()) {
    // The pop and the count go together, so Record still finds the numbers that remain.
    skull_infos_.pop_front();
    ++skull_dropped_;
  }
}

// ---- Skill 1: skull volleys ----

void ElenaWitch::UseActiveSkillTwo(int n) {
  PlaySkillSounds(kVoice, 1);
  PropLayer* own = prop_layer_;
  PropLayer* oppo = own ? own->oppo_layer() : nullptr;
  if (!oppo) return;
  RaiseBoard(kSkullRaise);
  const float bs = WindowUtil::button_scale;
  for (const auto& cell : kFogCells) {
    const engine::Point target = oppo->center_position(cell.first, cell.second);
    const engine::Size size = oppo->prop_at(cell.first, cell.second)->sprite()->content_size();
    // The skull starts two prop widths and two prop heights away from its target: a 60 by 60 prop
    // at (300, 200) gives (180, 320).
    const engine::Point start(target.x - 2 * size.width, target.y + 2 * size.height);
    engine::Sprite* skull = SpriteUtil::GetSprite("allwitch/2/skull.png");
    skull->set_position(start);
    own->AddChild(skull);
    engine::FiniteTimeAction* volley = engine::Sequence::create(
        {engine::Show::create(),
         engine::Spawn::create({engine::ScaleTo::create(kFogFlight, oppo->GetScaleFactor() * bs),
                                engine::MoveTo::create(kFogFlight, target)}),
         engine::CallFunc::create(ThisBattle([this, skull] { PlayPoisonFogAction(skull); })),
         engine::Hide::create(), engine::DelayTime::create(0.4f),
         engine::MoveTo::create(0, start)});
    // The skull goes once its volleys are over, so casts do not pile sprites up on the board.
    skull->RunAction(engine::Sequence::create(
        {engine::Repeat::create(volley, kFogVolleys), engine::RemoveSelf::create()}));
  }
  After(kFogSeconds, [this, n] { CancelPoisonRelease(n); });
}

// Called before the skull moves back to its start, so its position is still the target and places
// both pictures.
void ElenaWitch::PlayPoisonFogAction(engine::Node* skull) {
  PropLayer* oppo = prop_layer_->oppo_layer();
  const float scale = oppo->GetScaleFactor() * WindowUtil::button_scale;
  PlayOnce(oppo, "allwitch/2/fog/fog0.png", "allwitch/2/fog/fog", 12, 1.0f / 30,
           skull->position(), scale);
  PlayOnce(oppo, "allwitch/2/light/light0.png", "allwitch/2/light/light", 10, 1.0f / 30,
           skull->position(), scale);
}

void ElenaWitch::CancelPoisonRelease(int hurt) {
  LowerBoard();
  // The whole damage comes once, at the end of the cast, however many skulls and volleys were
  // shown.
  HurtOppo(hurt);
}

// ---- Skill 2: poisoned arrow ----

void ElenaWitch::MakeArrowSprites() {
  engine::Layer* wood = prop_layer_->oppo_layer()->wood_rect();
  skillactions::MakeSideFlames(flame_sprites_, "allwitch/2/arrow/flame/flame0.png", 20, 520, wood);
  for (engine::Sprite*& bar : bar_sprites_) {
    bar = SpriteUtil::GetSprite("allwitch/2/arrow/bar.png");
    bar->set_scale_x(0.998f);
    bar->set_visible(false);
    wood->AddChild(bar, 1);
  }
}

void ElenaWitch::UseActiveSkillThree(int n) {
  PlaySkillSounds(kVoice, 2);
  PropLayer* own = prop_layer_;
  PropLayer* oppo = own ? own->oppo_layer() : nullptr;
  if (!oppo) return;
  RaiseBoard(0);
  // The first flame stands for the whole set, since flames and bars are made together here and
  // cleared together by Reset.
  if (!flame_sprites_[0]) MakeArrowSprites();
  // The end of an earlier cast left the flames at opacity 0, and RepeatFlame only shows them
  // without restoring it.
  for (engine::Sprite* flame : flame_sprites_) flame->set_opacity(255);
  // If cast 1 is followed by cast 2 within 11.9 s, the end of cast 1 finds the counter at 2 and
  // leaves the sprites to cast 2. Reset does not set the counter back.
  const int cast = ++arrow_cast_;

  const float bs = WindowUtil::button_scale;
  const engine::Point start = Middle(own->center_position(1, 3), own->center_position(2, 3));
  const engine::Point target = Middle(oppo->center_position(4, 3), oppo->center_position(4, 4));
  engine::Sprite* arrow = SpriteUtil::GetSprite("allwitch/2/arrow/arrow.png");
  arrow->set_scale(own->GetScaleFactor() * bs);
  arrow->set_flip_x(true);
  arrow->set_rotation(-PropHandler::GetAngle(start, target));
  arrow->set_position(start);
  arrow->set_visible(false);
  own->AddChild(arrow);
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::DelayTime::create(kArrowWait),
      engine::Show::create(),
      engine::Spawn::create({engine::ScaleTo::create(kArrowFlight, oppo->GetScaleFactor() * bs),
                             engine::MoveTo::create(kArrowFlight, target)}),
      engine::CallFunc::create(ThisBattle([this] { PlayPoisonArrowAction(); })),
      engine::Hide::create(),
      engine::DelayTime::create(0.5f),
      engine::CallFunc::create(ThisBattle([this] { ShowGreenBar(); }))};
  // Twenty flames 0.4 s apart start from 2.3 s on, so the last begins at 9.9 s and the arrow
  // sprite is removed at 10.3 s.
  for (int i = 0; i < kArrowFlames; ++i) {
    steps.push_back(engine::CallFunc::create(ThisBattle([this] { RepeatFlame(); })));
    steps.push_back(engine::DelayTime::create(0.4f));
  }
  steps.push_back(engine::RemoveSelf::create());
  arrow->RunAction(engine::Sequence::create(steps));

  // The first tick falls 0.1 s after the hit and the tenth at 10.9 s. The last delay ends at 11.9
  // s, when the clean-up is due.
  std::vector<engine::FiniteTimeAction*> ticks = {engine::DelayTime::create(kArrowFirstTick)};
  for (int i = 0; i < kArrowTicks; ++i) {
    ticks.push_back(engine::CallFunc::create(ThisBattle([this, n] { RepeatArrowPioson(n); })));
    ticks.push_back(engine::DelayTime::create(1));
  }
  own->RunAction(engine::Sequence::create(ticks));
  After(kArrowSeconds, [this, cast] { CanclePoisonArrowAction(cast); });
}

void ElenaWitch::PlayPoisonArrowAction() {
  // The board is raised just for the arrow's flight; the two skull skills lower it at their end
  // instead.
  LowerBoard();
  PropLayer* oppo = prop_layer_->oppo_layer();
  const float scale = oppo->GetScaleFactor() * WindowUtil::button_scale;
  const engine::Point at = oppo->center_position(3, 3);
  PlayOnce(oppo, "allwitch/2/light/light0.png", "allwitch/2/light/light", 10, 0.05f, at,
           scale * 0.6f);
  for (int i = 0; i < 2; ++i) {
    engine::Sprite* circle = SpriteUtil::GetSprite("allwitch/2/circle.png");
    circle->set_position(at);
    circle->set_scale(scale * 0.5f);
    circle->set_visible(false);
    oppo->AddChild(circle);
    // The second circle starts 0.12 s after the first, which gives a double ripple.
    circle->RunAction(engine::Sequence::create(
        {engine::DelayTime::create(0.12f * i), engine::Show::create(),
         engine::Spawn::create({engine::ScaleTo::create(0.4f, 1.2f), engine::FadeOut::create(0.4f)}),
         engine::RemoveSelf::create()}));
  }
  PlayOnce(oppo, "allwitch/2/fog/fog0.png", "allwitch/2/fog/fog", 12, 0.04f, at, scale * 0.6f);
}

void ElenaWitch::ShowGreenBar() {
  const engine::Point places[2] = {{270, 17}, {270, 423}};
  for (int k = 0; k < 2; ++k) {
    bar_sprites_[k]->set_flip_y(k == 0);
    bar_sprites_[k]->set_position(places[k]);
    // Needed from the second cast on, because CanclePoisonArrowAction leaves the bars at opacity
    // 0.
    bar_sprites_[k]->set_opacity(255);
    bar_sprites_[k]->set_visible(true);
  }
}

void ElenaWitch::RepeatFlame() {
  for (engine::Sprite* flame : flame_sprites_) {
    // Another cast may still be animating the flame; without the stop, two sequences would show
    // and hide the same sprite.
    flame->StopAllActions();
    flame->RunAction(engine::Sequence::create(
        {engine::Show::create(), AnimationOf("allwitch/2/arrow/flame/flame", 6, 1.0f / 15),
         engine::Hide::create()}));
  }
}

void ElenaWitch::RepeatArrowPioson(int hurt) {
  HurtOppo(hurt);
}

void ElenaWitch::CanclePoisonArrowAction(int cast) {
  if (cast != arrow_cast_) return;
  // Flames and bars are hidden and not removed, so the next cast of the battle can use them again.
  for (engine::Sprite* flame : flame_sprites_) {
    flame->StopAllActions();
    flame->set_visible(false);
    flame->set_opacity(0);
  }
  for (engine::Sprite* bar : bar_sprites_) {
    bar->set_visible(false);
    bar->set_opacity(0);
  }
}
