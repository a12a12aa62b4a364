/*
 * Builds the greeting over a half-transparent shade: the player's witch on the left, the opponent
 * on the right, the stage and difficulty between them, and a mark on the stronger side. init
 * corrects the difficulty first and then runs the builders in a fixed order, because the two
 * halves add up player_total_ and oppo_total_, which AddStrongMark compares. The whole show is
 * queued as timed actions while building, and the longest of them end after about 1.77 s. The
 * layer does not remove itself afterwards.
 */
#include "gamepage/greetinglayer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "data/config.h"
#include "data/tempforce.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/sprite.h"
#include "gamepage/gameconfig.h"
#include "gamepage/proplayer/cmyprogresstimer.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"

namespace {

const engine::Color4B kShade(16, 0, 35, 178);
// The halves: in over 0.3 s, a hold, out over 0.3 s.
constexpr float kHalfStart = 360;
constexpr float kHalfOut = 343;
constexpr float kSlideSeconds = 0.3f;
constexpr float kHoldSeconds = 1.1666666f;
// The four passive values on their panel, in the panel's units: attack, magic, recovery, HP.
const engine::Point kValuePlaces[] = {engine::Point(70, 75), engine::Point(180, 75),
                                      engine::Point(70, 30), engine::Point(180, 30)};
// Opponent columns: the four values, the witch's number + 1 and her three skill levels + 1.
constexpr int kFirstValueColumn = 1;
// The two tables use the same column differently: for a witch it holds her number plus one, for a
// monster the id as it is.
constexpr int kWitchIdColumn = 10;
constexpr int kMonsterIdColumn = 10;
constexpr int kFirstActiveColumn = 11;

// The monster's picture as the configuration names it.
std::string MonsterPicture(int monster) {
  // Null becomes an empty string, since a std::string cannot be built from a null pointer.
  const char* path = config::GetMonsterInfo(monster, 2);
  return path ? path : "";
}

// The sheet starts at '0', so the value must not be negative: '-' comes before '0' in ASCII and
// has no cell.
engine::LabelAtlas* Digits(int value) {
  return engine::LabelAtlas::create(std::to_string(value), "font/all_number.png", 22, 22, '0');
}

// Waits, fades in, holds and fades out; the stage plate, its number and the difficulty mark.
engine::Sequence* Blink(float wait, float fade_in, float hold) {
  // Callers set the opacity to 0 beforehand; otherwise the node would be seen in full during the
  // first wait.
  return engine::Sequence::create({engine::DelayTime::create(wait), engine::FadeIn::create(fade_in),
                                   engine::DelayTime::create(hold), engine::FadeOut::create(0.3f)});
}

}  // namespace

GreetingLayer* GreetingLayer::create(const GreetingInfo& info) {
  return engine::InitAndAutorelease(new GreetingLayer(), info);
}

int GreetingLayer::ScaledValue(int value) const {
  return gameconfig::ApplyPowerRate(value, info_.level_type);
}

bool GreetingLayer::init(const GreetingInfo& info) {
  if (!InitWithColor(kShade, WindowUtil::width, WindowUtil::height)) return false;
  info_ = info;
  // Must come before the builders: ScaledValue works with the difficulty, and AddScroll puts it
  // into a picture's file name. A value such as 3 becomes 0 and the greeting still shows.
  if (info_.level_type < 0 || info_.level_type > 2) {
    engine::Log(engine::LogPriority::kWarn, "___GreetingLayer: no difficulty %d, 0 taken",
                info_.level_type);
    info_.level_type = 0;
  }
  AddWitchLayer();
  AddAILayer();
  AddScroll();
  AddStrongMark();
  return true;
}

// The container is as large as the screen and rests at the origin during the hold, so its children
// are placed in plain screen coordinates. The player's half, for example, goes from -360 to 0 and
// out to -343, each times scale_x.
engine::Node* GreetingLayer::AddHalf(float from_x, float out_x) {
  engine::Layer* half = engine::Layer::create();
  half->set_content_size(engine::Size(WindowUtil::width, WindowUtil::height));
  half->set_position(from_x, 0);
  half->RunAction(
      engine::Sequence::create({engine::MoveTo::create(kSlideSeconds, engine::Point()),
                                engine::DelayTime::create(kHoldSeconds),
                                engine::MoveTo::create(kSlideSeconds, engine::Point(out_x, 0))}));
  AddChild(half);
  return half;
}

// `number` is drawn as given, so callers pass a level counted from 1. The children sit in the
// slot's own units and inherit its button scale, which is why it is not applied to them again.
void GreetingLayer::AddSkillSlot(engine::Node* half, const engine::Point& at, int witch, int skill,
                                 int number, bool locked) {
  engine::Sprite* slot = SpriteUtil::GetSprite("introduce/skillbg.png");
  slot->set_position(at);
  slot->set_scale(WindowUtil::button_scale);
  half->AddChild(slot);
  const engine::Size size = slot->content_size();
  const engine::Point middle(size.width / 2, size.height / 2);

  engine::Sprite* icon =
      SpriteUtil::GetSprite(util::Format("allwitch/%d/skillicon%d.png", witch, skill));
  icon->set_position(middle);
  icon->set_scale(0.9f);
  slot->AddChild(icon);
  engine::Sprite* lv = SpriteUtil::GetSprite("introduce/LV.png");
  lv->set_position(size.width / 2, 2);
  slot->AddChild(lv);
  engine::LabelAtlas* level = Digits(number);
  level->set_position(size.width / 2 + 4, -7);
  slot->AddChild(level);
  engine::Sprite* lock = SpriteUtil::GetSprite("ls/iconlock.png");
  lock->set_position(middle);
  lock->set_visible(locked);
  slot->AddChild(lock);
}

// `values` is a plain pointer despite the [4], so the caller's array must hold at least four
// numbers, in the order of kValuePlaces.
void GreetingLayer::AddPassivePanel(engine::Node* half, const engine::Point& at,
                                    const int values[4]) {
  engine::Sprite* panel = SpriteUtil::GetSprite("introduce/passiveBg.png");
  panel->set_position(at);
  panel->set_scale(WindowUtil::button_scale);
  half->AddChild(panel);
  for (int i = 0; i < 4; ++i) {
    engine::LabelAtlas* label = Digits(values[i]);
    label->set_position(kValuePlaces[i]);
    label->set_scale(0.7f);
    panel->AddChild(label);
  }
}

void GreetingLayer::AddWitchLayer() {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  player_half_ = AddHalf(-kHalfStart * sx, -kHalfOut * sx);
  // The check comes before the id is used for picture names and table rows. Without a usable witch
  // the half, already added, stays empty and player_total_ gains nothing.
  if (!info_.witch || info_.witch->id() < 0 || info_.witch->id() >= config::kWitchNum) {
    engine::Log(engine::LogPriority::kWarn, "___GreetingLayer: no player witch %d",
                info_.witch ? info_.witch->id() : -1);
    return;
  }
  const Witch& witch = *info_.witch;
  engine::Sprite* picture =
      SpriteUtil::GetSprite(util::Format("allwitch/witch_%d_laugh.png", witch.id()));
  picture->set_scale(WindowUtil::button_scale * 0.9f);
  picture->set_position(190 * sx, 280 * sy);
  player_half_->AddChild(picture);
  // Slots stand 100 apart, starting at x = 100. Saved levels count from 0, so a stored 2 is shown
  // as 3.
  for (int e = 0; e < Witch::kActiveSkillCount; ++e) {
    AddSkillSlot(player_half_, engine::Point((100 + 100 * e) * sx, 200 * sy), witch.id(), e,
                 witch.GetActiveSkill(e) + 1, !witch.skill_unlocked(e));
  }
  int values[Witch::kPassiveSkillCount];
  for (int i = 0; i < Witch::kPassiveSkillCount; ++i) {
    // A saved level beyond the table reads as the highest one.
    const int level = std::clamp(witch.GetPassiveSkill(i), 0, config::kPassiveLevelNum - 1);
    // The same figure is printed and summed, so the total weighs all the passive values alike.
    values[i] = config::GetPassiveForceValue(witch.id(), i, level);
    player_total_ += values[i];
  }
  AddPassivePanel(player_half_, engine::Point(190 * sx, 80 * sy), values);
}

void GreetingLayer::AddAILayer() {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const int level = info_.level;
  oppo_half_ = AddHalf(kHalfStart * sx, kHalfOut * sx);
  const bool plain = config::IsInPlainAI(level);
  // A level in neither table leaves the half empty and adds nothing to oppo_total_.
  if (!plain && !config::isInWitchAi(level)) {
    engine::Log(engine::LogPriority::kWarn, "___GreetingLayer: level %d has no opponent", level);
    return;
  }
  // A stored 3 means witch 2. The 0 for a monster level is a filler that the branches below do not
  // use.
  const int witch = plain ? 0 : config::GetWitchAIValue(level, kWitchIdColumn) - 1;
  engine::Sprite* picture =
      SpriteUtil::GetSprite(plain ? MonsterPicture(config::GetPlainAIValue(level, kMonsterIdColumn))
                                  : util::Format("allwitch/witch_%d_laugh.png", witch));
  picture->set_scale(WindowUtil::button_scale * 0.9f);
  picture->set_position(630 * sx, 280 * sy);
  oppo_half_->AddChild(picture);

  int values[4];
  if (plain) {
    for (int i = 0; i < 4; ++i) {
      // The scaled figure is both printed and summed, so for a monster the strength comparison
      // follows the chosen difficulty.
      values[i] = ScaledValue(config::GetPlainAIValue(level, kFirstValueColumn + i));
      oppo_total_ += values[i];
    }
  } else {
    // These levels are stored counted from 1, so nothing is added here, unlike on the player's
    // side. The opponent's slots show no lock.
    for (int i = 0; i < Witch::kActiveSkillCount; ++i) {
      AddSkillSlot(oppo_half_, engine::Point((500 + 100 * i) * sx, 200 * sy), witch, i,
                   config::GetWitchAIValue(level, kFirstActiveColumn + i), false);
    }
    // A force value an opponent's skill left doubled goes back into its rows before they are
    // read; one the player's witch parked waits for her own page.
    config::RestoreAITempForceValues();
    for (int i = 0; i < 4; ++i) {
      values[i] = config::GetWitchAIValue(level, kFirstValueColumn + i);
      oppo_total_ += values[i];
    }
  }
  AddPassivePanel(oppo_half_, engine::Point(600 * sx, 80 * sy), values);
}

void GreetingLayer::AddScroll() {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  const engine::Point top(WindowUtil::width / 2, 420 * sy);

  // The scroll opens from its middle to both sides while the rollers run apart.
  CMyProgressTimer* scroll =
      CMyProgressTimer::create(SpriteUtil::GetSprite("introduce/juanzhoudi.png"));
  scroll->set_type(engine::ProgressTimer::Type::kBar);
  // The midpoint of 0.5 makes the bar grow to both sides, and the change rate of (1, 0) lets the
  // percentage act on the width alone.
  scroll->set_midpoint(engine::Point(0.5f, 0.5f));
  scroll->set_bar_change_rate(engine::Point(1, 0));
  scroll->set_position(top);
  scroll->set_scale(bs);
  scroll->set_percentage(0);
  scroll->set_visible(false);
  // Open at about 0.77 s, fading from 1.47 s, gone at 1.77 s. The rollers below repeat these
  // times, so a change here has to be made there too, or they drift away from the scroll's edges.
  scroll->RunAction(
      engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(0.3f),
                                engine::Show::create(), engine::ProgressTo::create(0.4666667f, 99),
                                engine::DelayTime::create(0.7f), engine::FadeOut::create(0.3f)}));
  AddChild(scroll);
  // 1 is the right roller and -1 the left; each stops 100 units from the middle.
  for (float side : {1.0f, -1.0f}) {
    engine::Sprite* roller = SpriteUtil::GetSprite("introduce/juanzhoujuan.png");
    roller->set_position(top);
    roller->set_scale(bs);
    roller->set_visible(false);
    roller->RunAction(engine::Sequence::create(
        {engine::DelayTime::create(0.3f), engine::Show::create(),
         engine::MoveTo::create(0.4666667f, top + engine::Point(side * 100 * sx, 0)),
         engine::DelayTime::create(0.7f), engine::FadeOut::create(0.3f)}));
    AddChild(roller);
  }

  engine::Sprite* stage = SpriteUtil::GetSprite("introduce/stage_bg.png");
  stage->set_anchor_point(engine::Point(0.5f, 0));
  stage->set_scale(bs);
  stage->set_position(380 * sx, 427 * sy);
  stage->set_opacity(0);
  stage->RunAction(Blink(0.5666667f, 0.1666667f, 0.7f));
  AddChild(stage, INT_MAX);
  // Levels count from 0, so level 0 reads as stage 1.
  engine::LabelAtlas* number = Digits(info_.level + 1);
  number->set_anchor_point(engine::Point(0.5f, 0));
  number->set_scale(bs);
  number->set_position(stage->position() + engine::Point(85 * sx, 5 * sy));
  number->set_opacity(0);
  number->RunAction(Blink(0.5666667f, 0.1666667f, 0.7f));
  AddChild(number, 0);

  engine::Sprite* difficulty =
      SpriteUtil::GetSprite(util::Format("introduce/Ji%d.png", info_.level_type));
  difficulty->set_position(WindowUtil::width / 2 - 5 * sx, 400 * sy);
  difficulty->set_scale(bs);
  difficulty->set_opacity(0);
  // Comes after the stage plate and leaves before it: from 0.73 to 1.63 s, against 0.57 to 1.73 s.
  difficulty->RunAction(Blink(0.7333333f, 0.1f, 0.5f));
  AddChild(difficulty, 0);
}

void GreetingLayer::AddStrongMark() {
  const float bs = WindowUtil::button_scale;
  strong_mark_ = SpriteUtil::GetSprite("introduce/strong.png");
  strong_mark_->set_scale(bs * 1.5f);
  // Over the stronger side; equal totals favour the player.
  const float x = player_total_ < oppo_total_ ? 530 : 290;
  // Totals of 400 and 400 put the mark at 290, over the player; 400 against 401 puts it at 530.
  strong_mark_->set_position(x * WindowUtil::scale_x, 280 * WindowUtil::scale_y);
  strong_mark_->set_visible(false);
  // Shown at 0.8 s, it shrinks from 1.5 to 1 times the button scale, swells to 1.2 and back, and
  // has faded out at 1.6 s. Invisibility has to cover the wait, because the opacity is not set to
  // 0 beforehand.
  strong_mark_->RunAction(engine::Sequence::create(
      {engine::Hide::create(), engine::DelayTime::create(0.8f), engine::Show::create(),
       engine::Spawn::create(
           {engine::ScaleTo::create(0.1666667f, bs), engine::FadeIn::create(0.1666667f)}),
       engine::ScaleTo::create(0.0666667f, bs * 1.2f), engine::ScaleTo::create(0.0666667f, bs),
       engine::DelayTime::create(0.2f), engine::FadeOut::create(0.3f)}));
  AddChild(strong_mark_, INT_MAX);
}
