/*
 * Keeps one side's HP and shows it on two bars worth half_hp_ each. AddProgress and SubProgress
 * change hp_, choose the animation by the segment that was active until then, and only afterwards
 * update upper_active_. A loss also schedules JudgeWhetherLose, which posts the result. init must
 * run before BuildLayout, which draws from the HP; without a layout the HP still counts, but no
 * bar moves.
 */
#include "gamepage/proplayer/progresslayer.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/sprite.h"
#include "shell/notificationnames.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

constexpr float kBarY = 455;
// The segments sit one unit above the background, the gloss six.
constexpr float kSegmentRise = 1;
constexpr float kGlossRise = 6;
constexpr float kLabelDrop = 45;

engine::Sprite* BarPicture(const char* name, bool mirrored) {
  engine::Sprite* picture = SpriteUtil::GetSprite(name);
  picture->set_flip_x(mirrored);
  return picture;
}

}  // namespace

bool ProgressLayer::init(int maximum, gameconfig::GameResult result) {
  if (!engine::Layer::init()) return false;
  // Half of a maximum under 2 would be 0 and every share of it a division by zero.
  half_hp_ = std::max(maximum, 2) / 2;
  hp_ = std::max(maximum, 0);
  // A maximum of 1 gives hp_ 1 and half_hp_ 1, so such a bar starts on its lower segment.
  upper_active_ = hp_ > half_hp_ ? 1 : 0;
  result_ = result;
  return true;
}

void ProgressLayer::BuildLayout(const Layout& layout) {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const engine::Point base(layout.background_x * sx, kBarY * sy);

  engine::Sprite* background = BarPicture("prop/prog_bg.png", layout.mirrored);
  background->set_position(base);
  background->set_scale(sx, sy);
  AddChild(background);

  number_label_ = engine::LabelAtlas::create(":0", "font/numBar.png", 16, 27, '0');
  number_label_->set_visible(false);
  number_label_->set_position(layout.label_x * sx, kBarY * sy - kLabelDrop);
  AddChild(number_label_);

  for (int i = 0; i < 2; ++i) {
    engine::ProgressTimer* bar = engine::ProgressTimer::create(
        BarPicture(i == 0 ? "prop/progbar0.png" : "prop/progbar1.png", layout.mirrored));
    bar->set_type(engine::ProgressTimer::Type::kBar);
    // Only the width changes with the percentage. The midpoint below names the end that stays in
    // place: the right one, or the left one when mirrored.
    bar->set_bar_change_rate(engine::Point(1, 0));
    bar->set_midpoint(engine::Point(layout.mirrored ? 0.0f : 1.0f, 0.5f));
    bar->set_position(base + engine::Point(0, kSegmentRise * sy));
    bar->set_scale(sx, sy);
    AddChild(bar);
    bars_.push_back(bar);
  }
  // Needs both bars in bars_, lower first, because lower() and upper() index it without a check.
  lower()->set_percentage(LowerFill());
  upper()->set_percentage(UpperFill());

  engine::Sprite* gloss = BarPicture("prop/white_bg.png", layout.mirrored);
  gloss->set_position(base + engine::Point(0, kGlossRise * sy));
  gloss->set_scale(sx, sy);
  AddChild(gloss);
}

float ProgressLayer::segment_y() const {
  return bars_.empty() ? kBarY * WindowUtil::scale_y : lower()->position_y();
}

// With half_hp_ 50, 30 HP fill 60 percent; 80 HP would give 160 and are capped at kFullSegment.
float ProgressLayer::LowerFill() const {
  return std::min(100.0f * hp_ / half_hp_, kFullSegment);
}

// With half_hp_ 50, 80 HP fill 60 percent; 30 HP would give -40 and are raised to 0.
float ProgressLayer::UpperFill() const {
  return std::clamp(100.0f * (hp_ - half_hp_) / half_hp_, 0.0f, kFullSegment);
}

int ProgressLayer::AddProgress(int amount) {
  const int before = hp_;
  hp_ = std::clamp(hp_ + amount, 0, 2 * half_hp_);
  if (bars_.size() == 2) {
    // Both are stopped because a change across the middle runs on one segment and drives the other
    // as well; a leftover would keep writing an outdated fill.
    lower()->StopAllActions();
    upper()->StopAllActions();
    // True when one segment is enough. With half_hp_ 50, 60 to 80 and 20 to 50 stay within a
    // segment, while 40 to 70 crosses, as exactly 50 still counts as lower.
    if (upper_active_ || hp_ <= half_hp_) {
      engine::ProgressTimer* active = upper_active_ ? upper() : lower();
      active->RunAction(engine::ProgressTo::create(kChangeSeconds,
                                                   upper_active_ ? UpperFill() : LowerFill()));
    } else {
      // Up across the middle: the lower segment fills, then the upper one takes over.
      upper()->RunAction(engine::Sequence::create(
          {engine::TargetedAction::create(
               lower(), engine::ProgressTo::create(kChangeSeconds, kFullSegment)),
           engine::ProgressTo::create(kChangeSeconds, UpperFill())}));
    }
  }
  // Updated only now, since the choice of animation above needs the segment that was active before
  // the heal.
  if (!upper_active_ && hp_ > half_hp_) upper_active_ = 1;
  // While the upper segment is active the lower one stands full, whatever fill a stopped animation
  // left on it.
  if (upper_active_ && bars_.size() == 2) lower()->set_percentage(kFullSegment);
  // An odd maximum's first heal caps the HP one lower: nothing was gained.
  return std::max(hp_ - before, 0);
}

int ProgressLayer::SubProgress(int amount) {
  const int before = hp_;
  hp_ = std::clamp(hp_ - amount, 0, 2 * half_hp_);
  if (bars_.size() == 2) {
    lower()->StopAllActions();
    upper()->StopAllActions();
    // The mirror of the test in AddProgress: with half_hp_ 50, 70 to 60 moves the upper segment
    // alone, while 70 to 50 already crosses into the lower one.
    if (!upper_active_ || hp_ > half_hp_) {
      engine::ProgressTimer* active = upper_active_ ? upper() : lower();
      active->RunAction(engine::ProgressTo::create(kChangeSeconds,
                                                   upper_active_ ? UpperFill() : LowerFill()));
    } else {
      // Down across the middle: the upper segment empties, then the lower one moves.
      lower()->RunAction(engine::Sequence::create(
          {engine::TargetedAction::create(upper(), engine::ProgressTo::create(kChangeSeconds, 0)),
           engine::ProgressTo::create(kChangeSeconds, LowerFill())}));
    }
  }
  if (upper_active_ && hp_ <= half_hp_) upper_active_ = 0;
  if (!upper_active_ && bars_.size() == 2) upper()->set_percentage(0);
  // The HP is judged when the timer fires, not now, so a heal in between that lifts it above 0
  // prevents the result.
  ScheduleOnce(&ProgressLayer::JudgeWhetherLose, kChangeSeconds);
  // Only what was there can be lost: 50 taken from 20 HP returns 20.
  return std::max(before - hp_, 0);
}

void ProgressLayer::JudgeWhetherLose(float dt) {
  (void)dt;
  // Two hits that empty the bar within 0.2 s, or a hit on an empty bar, announce nothing new.
  if (hp_ != 0 || result_posted_) return;
  result_posted_ = true;
  engine::NotificationCenter::SharedInstance()->PostNotification(
      notify::kGameResult, static_cast<uintptr_t>(result_));
}

// Measured against both segments together: 75 HP with half_hp_ 50 give 0.75.
float ProgressLayer::GetRemainderPercent() const {
  return static_cast<float>(hp_) / (2.0f * half_hp_);
}

// Finds the share within the active segment and lets the derived class turn it into a point. With
// half_hp_ 50, 80 HP give 0.6 of the upper segment and 50 HP give 1, the full lower one.
engine::Point ProgressLayer::GetHPPosition() const {
  const float f = hp_ > half_hp_ ? static_cast<float>(hp_ - half_hp_) / half_hp_
                                 : static_cast<float>(hp_) / half_hp_;
  return GetPosOfPercent(f);
}
