/*
 * Builds a skill banner once and refills it for each cast. ShowWithWitch checks the indexes, stops
 * a slide still running and swaps pictures and name; a subclass then calls Slide, which moves the
 * whole layer in and out. The sprites stay children of the layer throughout, so a cast changes
 * their frames and never adds nodes.
 */
#include "gamepage/bigskilllayer.h"

#include "data/config.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/sprite.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "util/windowutil.h"

namespace {

constexpr int kWitchCount = 5;
constexpr int kSkillCount = 3;
constexpr int kLevelCount = 4;
const engine::Color3B kNameColour(242, 193, 97);
const engine::Color3B kShadowColour(110, 64, 24);
constexpr const char kFont[] = "font/fzzzh.ttf";
constexpr float kNameSize = 30;
const engine::Point kNamePos(190, 145);
const engine::Point kShadowOffset(2, -2);

}  // namespace

bool BigSkillLayer::init() {
  if (!engine::Layer::init()) return false;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;

  witch_sprite_ = SpriteUtil::GetSprite("allwitch/witch_0_laugh.png");
  witch_sprite_->set_scale(WindowUtil::button_scale);
  witch_sprite_->set_position(350 * sx, 240 * sy);
  AddChild(witch_sprite_);

  book_sprite_ = SpriteUtil::GetSprite("gamepage/brightbook.png");
  book_sprite_->set_scale(sx, sy);
  book_sprite_->set_position(340 * sx, 210 * sy);
  AddChild(book_sprite_);

  icon_sprite_ = SpriteUtil::GetSprite("allwitch/0/skillicon0.png");
  // The icon and the names are children of the book: their positions are in its own units and take
  // its scale, so sx and sy are not applied again.
  icon_sprite_->set_position(100, 145);
  book_sprite_->AddChild(icon_sprite_);

  level_badge_ = SpriteUtil::GetSprite("gamepage/lv0.png");
  // Placed in the icon's units: centred, near its lower edge.
  level_badge_->set_position(icon_sprite_->content_size().width / 2, 5);
  icon_sprite_->AddChild(level_badge_);

  // The name starts beside the icon, so a long one runs onto the facing page, not over the icon.
  // A dark copy just below it keeps the gold letters readable on the pale pages.
  name_shadow_ = engine::LabelTTF::create("", kFont, kNameSize);
  name_shadow_->set_anchor_point(engine::Point(0, 0.5f));
  name_shadow_->set_position(kNamePos + kShadowOffset);
  name_shadow_->set_color(kShadowColour);
  book_sprite_->AddChild(name_shadow_);
  name_label_ = engine::LabelTTF::create("", kFont, kNameSize);
  name_label_->set_anchor_point(engine::Point(0, 0.5f));
  name_label_->set_position(kNamePos);
  book_sprite_->AddChild(name_label_);
  return true;
}

bool BigSkillLayer::ShowWithWitch(int witch, int skill, int level) {
  if (witch < 0 || witch >= kWitchCount || skill < 0 || skill >= kSkillCount || level < 0 ||
      level >= kLevelCount) {
    engine::Log(engine::LogPriority::kWarn,
                "___BigSkillLayer::ShowWithWitch no banner for witch %d skill %d level %d", witch,
                skill, level);
    return false;
  }
  set_visible(true);
  // MoveBy is relative, so moves left over from an earlier cast would add to the new slide.
  StopAllActions();
  witch_sprite_->set_display_frame_name(util::Format("allwitch/witch_%d_laugh.png", witch));
  icon_sprite_->set_display_frame_name(util::Format("allwitch/%d/skillicon%d.png", witch, skill));
  level_badge_->set_display_frame_name(util::Format("gamepage/lv%d.png", level));
  const char* name = config::GetActiveSkill(witch, skill, 0);
  // A skill with no name in the tables shows an empty line. The shadow then copies the label,
  // which keeps the two alike.
  name_label_->set_string(name ? name : "");
  name_shadow_->set_string(name_label_->string());
  name_label_->set_color(kNameColour);
  return true;
}

void BigSkillLayer::Slide(float direction) {
  const float travel = kSlide * WindowUtil::scale_x * direction;
  // An absolute start also drops any offset an interrupted slide left. With scale_x 1 and
  // direction 1 the layer goes from -520 to 0, holds for 1.3 s and returns to -520.
  set_position_x(-travel);
  RunAction(
      engine::Sequence::create({engine::MoveBy::create(kSlideSeconds, engine::Point(travel, 0)),
                                engine::DelayTime::create(kHoldSeconds),
                                engine::MoveBy::create(kSlideSeconds, engine::Point(-travel, 0))}));
}
