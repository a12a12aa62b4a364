/*
 * Shows stored skill points as a round button and spends them on a press. AddSkillValue and
 * UseSkill let ThreeSection change skill_value_, then UpdateSkillIcon compares the full sections
 * before and after. If the count changed and is not zero, the icon pops and LoopAnimate follows
 * with the flash and the pulse. A press goes through ClickSectionSkillArea, which posts its
 * notification before it spends the points.
 */
#include "gamepage/proplayer/playersection.h"

#include "data/firstgamemanager.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/progresstimer.h"
#include "shell/notificationnames.h"
#include "util/animateutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"

namespace {

using datamanager::FirstGameManager;

// A float, so the shares computed from it are not cut off by integer division.
constexpr float kMaxPoints = ThreeSection::kPointsPerSection * ThreeSection::kSectionCount;
constexpr float kRingSeconds = 0.2f;
// The icon's pop when a section fills: from a small seed to full size, a wobble, then a pulse.
constexpr float kPopSeed = 0.15384616f;
// Factors of the button scale, played for 1/30 s each after the icon has grown to full size.
constexpr float kPopSteps[] = {1.1076924f, 1.1692308f, 1.1076924f, 1.0f};
constexpr float kPulseScale = 1.1076924f;
constexpr float kShrinkSeconds = 0.2666667f;
// The flash's colour for the current section.
const engine::Color3B kFlashColours[] = {
    engine::Color3B(102, 255, 255), engine::Color3B(255, 204, 51), engine::Color3B(255, 102, 0)};
// Ball offsets from the button, in units of the button scale, and their turn.
const engine::Point kBallOffsets[] = {engine::Point(25, 22), engine::Point(0, -30),
                                      engine::Point(-30, 10)};

engine::RepeatForever* Forever(const char* prefix, int count, float delay) {
  return engine::RepeatForever::create(
      engine::Animate::create(AnimateUtil::GetAnimation(prefix, count, delay, 0)));
}

}  // namespace

PlayerSection* PlayerSection::create(const PlayerSectionInfo& info) {
  return engine::InitAndAutorelease(new PlayerSection(), info);
}

bool PlayerSection::init(const PlayerSectionInfo& info) {
  // The base part comes first: max_skill_value_, which decides about the lock below, belongs to
  // it.
  if (!ThreeSection::init(info.witch)) return false;
  witch_ = info.witch;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  const engine::Point centre(700 * sx, 130 * sy);

  // Held by a RefPtr because another node may be its parent; the pointer stays valid even if that
  // node lets go of it.
  turning_ring_ = SpriteUtil::GetSprite("anim/ring/thr_ring.png");
  turning_ring_->set_blend_func(engine::kBlendAdditive);
  turning_ring_->set_color(engine::Color3B(221, 0, 0));
  turning_ring_->set_position(centre);
  turning_ring_->set_scale(bs);
  // Turns once in 6 seconds from the start, even while hidden, so showing it later needs only the
  // visible flag.
  turning_ring_->RunAction(engine::RepeatForever::create(engine::RotateBy::create(6, 360)));
  turning_ring_->set_visible(false);
  // Behind the board; without a battle scene to hold it, the button holds it.
  (info.parent ? info.parent : this)->AddChild(turning_ring_.get(), kTurningRingZOrder);

  engine::MenuItemSprite* plate = engine::MenuItemSprite::create(
      SpriteUtil::GetSprite("prop/skillplate.png"), nullptr,
      [this](engine::Ref* sender) { ClickSectionSkillArea(sender); });
  plate->set_position(centre);
  plate->set_scale(bs);
  plate_menu_ = engine::Menu::create({plate});
  // With the menu at the origin, the plate's position counts from this layer's own corner, like
  // that of the other pictures.
  plate_menu_->set_position(engine::Point());
  AddChild(plate_menu_);

  ring_progress_ = engine::ProgressTimer::create(SpriteUtil::GetSprite("prop/roundskill.png"));
  ring_progress_->set_position(centre - engine::Point(0, 1));
  ring_progress_->set_scale(bs);
  AddChild(ring_progress_);

  if (max_skill_value_ != kMaxPoints) {
    // The ring's share of the skills still locked.
    lock_progress_ = engine::ProgressTimer::create(SpriteUtil::GetSprite("prop/lockprog.png"));
    lock_progress_->set_reverse_direction(true);
    lock_progress_->set_position(ring_progress_->position());
    lock_progress_->set_scale(bs);
    // With two of three sections unlocked this is 33.3. Running in reverse, the lock covers the
    // end of the ring that the points cannot reach, as the ring then stops at 66.7.
    lock_progress_->set_percentage(100.0f * (kMaxPoints - max_skill_value_) / kMaxPoints);
    AddChild(lock_progress_);
  }

  engine::Sprite* cover = SpriteUtil::GetSprite("prop/skillplate2.png");
  cover->set_position(centre + engine::Point(0, 6));
  cover->set_scale(bs);
  AddChild(cover);

  // Has no picture until LoopAnimate plays the flash on it; the icon below likewise gets its own
  // from UpdateSkillIcon.
  ring_flash_ = engine::Sprite::create();
  ring_flash_->set_position(centre + engine::Point(2 * sx, 8 * sy));
  ring_flash_->set_scale(bs);
  AddChild(ring_flash_);
  skill_icon_ = engine::Sprite::create();
  skill_icon_->set_position(centre + engine::Point(0, sy));
  skill_icon_->set_scale(bs);
  AddChild(skill_icon_);

  ring_glow_ = SpriteUtil::GetSprite("anim/ring/lg0.png");
  ring_glow_->set_position(centre);
  ring_glow_->set_scale(bs);
  ring_glow_->RunAction(Forever("anim/ring/lg", 5, 0.04f));
  ring_glow_->set_visible(false);
  AddChild(ring_glow_);

  // The balls are turned by 0, 120 and 240 degrees and animate from the start; UpdateSkillIcon
  // only switches their visibility.
  for (int i = 0; i < kSectionCount; ++i) {
    balls_[i] = SpriteUtil::GetSprite("anim/ball/ball0.png");
    balls_[i]->set_rotation(120.0f * i);
    balls_[i]->set_scale(bs);
    balls_[i]->RunAction(Forever("anim/ball/ball", 13, 0.1f));
    balls_[i]->set_visible(false);
    balls_[i]->set_position(centre + kBallOffsets[i] * bs);
    AddChild(balls_[i]);
  }
  return true;
}

// The icon's animations change its scale and not its position, so this point holds still during a
// pop or pulse.
engine::Point PlayerSection::GetRingCenter() const {
  return skill_icon_->position();
}

float PlayerSection::RingPercent() const {
  return skill_value_ / kMaxPoints * 100;
}

// The old value must be read before the base class adds the points, or UpdateSkillIcon could see
// no change. The ring then glides to its new share from wherever an interrupted glide left it.
void PlayerSection::AddSkillValue(int amount) {
  if (skill_value_ >= max_skill_value_) return;
  const int old_value = skill_value_;
  ThreeSection::AddSkillValue(amount);
  UpdateSkillIcon(old_value);
  ring_progress_->StopAllActions();
  ring_progress_->RunAction(engine::ProgressTo::create(kRingSeconds, RingPercent()));
}

void PlayerSection::UseSkill() {
  if (skill_value_ < kPointsPerSection) return;
  const int old_value = skill_value_;
  ThreeSection::UseSkill();
  UpdateSkillIcon(old_value);
  // A glide left running would carry the ring back to the share from before the skill, so it is
  // stopped before the new value is set at once.
  ring_progress_->StopAllActions();
  ring_progress_->set_percentage(RingPercent());
}

// Integer division counts the full sections. Going from 1.9 sections' worth to 2.1 changes the
// count from 1 to 2 and redraws; going from 1.2 to 1.8 leaves it at 1, and the running animations
// are not disturbed.
void PlayerSection::UpdateSkillIcon(int old_value) {
  const int full = skill_value_ / kPointsPerSection;
  if (old_value / kPointsPerSection == full) return;
  for (int i = 0; i < kSectionCount; ++i) balls_[i]->set_visible(i < full);
  const float bs = WindowUtil::button_scale;
  if (full == 0) {
    ring_glow_->set_visible(false);
    ring_flash_->set_visible(false);
    turning_ring_->set_visible(false);
    // Also cancels a pop in progress together with its closing call to LoopAnimate, which would
    // otherwise show the flash again.
    skill_icon_->StopAllActions();
    skill_icon_->RunAction(engine::Sequence::create(
        {engine::ScaleTo::create(kShrinkSeconds, 0), engine::Hide::create()}));
    return;
  }
  // Icons count from 0, so one full section shows skillicon0 and three show skillicon2. Without a
  // witch the id 0 is used.
  skill_icon_->set_display_frame_name(
      util::Format("allwitch/%d/skillicon%d.png", witch_ ? witch_->id() : 0, full - 1));
  skill_icon_->set_visible(true);
  // The earlier pulse has to stop, since it would keep setting the scale against the pop.
  skill_icon_->StopAllActions();
  skill_icon_->set_scale(kPopSeed * bs);
  // Growth takes 0.2 s and the four wobble steps 4/30 s, so LoopAnimate starts about a third of a
  // second after the section filled.
  std::vector<engine::FiniteTimeAction*> pop = {engine::ScaleTo::create(0.2f, bs)};
  for (float step : kPopSteps) pop.push_back(engine::ScaleTo::create(1.0f / 30, step * bs));
  pop.push_back(engine::CallFunc::create([this] { LoopAnimate(); }));
  skill_icon_->RunAction(engine::Sequence::create(pop));
}

// Called at the end of the pop, so it asks for the current section afresh; a negative one means
// that there is nothing to animate.
void PlayerSection::LoopAnimate() {
  const int section = GetCurrentSection();
  if (section < 0) return;
  // The glow and the turning ring belong to the third section. UpdateSkillIcon hides them when no
  // section is full.
  if (section == 2) {
    ring_glow_->set_visible(true);
    turning_ring_->set_visible(true);
  }
  ring_flash_->set_visible(true);
  ring_flash_->set_color(kFlashColours[section]);
  ring_flash_->StopAllActions();
  ring_flash_->RunAction(engine::Sequence::create(
      {engine::Animate::create(AnimateUtil::GetAnimation("anim/ring/1", 4, 1.0f / 30, 0)),
       engine::Animate::create(AnimateUtil::GetAnimation("anim/ring/2", 13, 1.0f / 15, 0))}));
  const float bs = WindowUtil::button_scale;
  skill_icon_->StopAllActions();
  // One pulse lasts a second: half to grow, half to return to the button scale.
  skill_icon_->RunAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.5f, kPulseScale * bs), engine::ScaleTo::create(0.5f, bs)})));
}

void PlayerSection::ClickSectionSkillArea(engine::Ref* sender) {
  (void)sender;
  if (is_end_game_) return;
  // The guided first battle always lets the press through; otherwise the board must take
  // touches, and the second battle's hint guide keeps the button shut.
  if (!FirstGameManager::IsFirstStart() &&
      (!touch_able_ || FirstGameManager::IsSecondStart())) {
    return;
  }
  // Must come before UseSkill: the skill to cast follows from the current section, which UseSkill
  // spends.
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kClickSection);
  UseSkill();
}
