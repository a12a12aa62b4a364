/*
 * Builds and fills one row of the upgrade page. init creates every child node once, and
 * SetWithActiveSkill or SetWithPassiveSkill can then refill the row as often as needed, reading
 * the level from the witch each time. Since nodes are reused, each fill has to set or reset
 * whatever an earlier one may have changed: visibility, text, squeeze and pulse. After a purchase
 * the caller sets level_pending_ before the refill, and the level number then steps up a little
 * later, during the success animation's part of the show.
 */
#include "upgrade/skillitem.h"

#include "data/config.h"
#include "data/tempforce.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/sprite.h"
#include "util/animateutil.h"
#include "util/encodeutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "witch/witch.h"

// Indexed by passive skill number; the upgrade page uses the same names in its question.
const char* const SkillItem::kPassiveNames[4] = {"Attacks", "Skills", "HP Recovery", "HP"};

namespace {

// Marks the pulse on upgrade_mark_ so that it can be found and stopped by tag.
constexpr int kPulseTag = 77;
constexpr char kFont[] = "font/fzzzh.ttf";
constexpr char kNumberFont[] = "font/berlin sans fb.ttf";
constexpr float kNameWidth = 130;
constexpr float kEffectWidth = 170;
// Highest stored levels. Storage counts from 0 and the label from 1, so an active skill shows 1 to
// 4 and a passive one 1 to 8.
constexpr int kTopActive = 3;
constexpr int kTopPassive = 7;

engine::LabelTTF* Label(const char* font, float size, const engine::Color3B& colour) {
  engine::LabelTTF* label = engine::LabelTTF::create("", font, size);
  label->set_color(colour);
  return label;
}

// Squeezed horizontally to `width` when wider.
void FitWidth(engine::LabelTTF* label, float width) {
  // Call this after set_string, since it measures the current text. With a width of 130, a text
  // 260 wide gets scale 0.5, and one 100 wide goes back to 1, which also clears a squeeze left by
  // a longer text.
  const float natural = label->content_size().width;
  label->set_scale_x(natural > width ? width / natural : 1);
}

}  // namespace

SkillItem* SkillItem::create() {
  return engine::InitAndAutorelease(new SkillItem());
}

bool SkillItem::init() {
  if (!engine::Layer::init()) return false;
  // The page tests touches against the row's bounding box, so this size decides where a row can be
  // pressed. Children placed outside it, such as the description, do not enlarge it.
  set_content_size(engine::Size(200, 80));
  background_ = SpriteUtil::GetSprite("upgrade/data_bg.png");
  background_->set_position(110, 38);
  AddChild(background_);
  const engine::Point bg = background_->position();
  active_tag_ = SpriteUtil::GetSprite("upgrade/blue_tag.png");
  active_tag_->set_position(bg + engine::Point(-3, 22));
  active_tag_->set_visible(false);
  AddChild(active_tag_, 1);
  icon_frame_ = SpriteUtil::GetSprite("upgrade/downbg.png");
  icon_frame_->set_position(30, 42);
  AddChild(icon_frame_, 1);
  icon_ = SpriteUtil::GetSprite("upgrade/0.png");
  icon_->set_position(icon_frame_->position());
  AddChild(icon_, 2);
  // Lies at the icon's place with a higher z, so it covers the icon when shown.
  lock_bg_ = SpriteUtil::GetSprite("upgrade/unlock_bg.png");
  lock_bg_->set_position(icon_frame_->position());
  lock_bg_->set_visible(false);
  AddChild(lock_bg_, 3);
  // Dark on the light row, as the cost and effect are.
  name_label_ = Label(kFont, 15, engine::Color3B(69, 45, 15));
  name_label_->set_position(bg + engine::Point(25, 22));
  AddChild(name_label_, 1);
  level_plate_ = SpriteUtil::GetSprite("upgrade/level.png");
  level_plate_->set_position(30, 0);
  AddChild(level_plate_, 3);
  // Placeholder text; the first fill replaces it through ShowLevel.
  level_label_ = engine::LabelAtlas::create("1", "font/all_number.png", 22, 22, '0');
  level_label_->set_anchor_point(engine::Point(0.5f, 0.5f));
  level_label_->set_scale(0.8f);
  level_label_->set_position(level_plate_->position() + engine::Point(16, 0));
  AddChild(level_label_, 4);
  gold_icon_ = SpriteUtil::GetSprite("upgrade/gold.png");
  gold_icon_->set_position(bg + engine::Point(0, -25));
  AddChild(gold_icon_, 1);
  cost_label_ = Label(kNumberFont, 17, engine::Color3B(69, 45, 15));
  cost_label_->set_anchor_point(engine::Point(0, 0));
  cost_label_->set_horizontal_alignment(engine::TextAlignment::kLeft);
  cost_label_->set_position(bg + engine::Point(23, -32));
  AddChild(cost_label_, 1);
  effect_label_ = Label(kNumberFont, 14, engine::Color3B(89, 67, 36));
  effect_label_->set_position(bg + engine::Point(25, 0));
  AddChild(effect_label_, 1);
  upgrade_mark_ = SpriteUtil::GetSprite("upgrade/upgrade_btn.png");
  upgrade_mark_->set_position(icon_frame_->position() + engine::Point(-35, 0));
  AddChild(upgrade_mark_, 2);
  desc_label_ = Label(kFont, 12, engine::Color3B(255, 255, 255));
  desc_label_->set_horizontal_alignment(engine::TextAlignment::kLeft);
  desc_label_->set_vertical_alignment(engine::VerticalTextAlignment::kTop);
  desc_label_->set_anchor_point(engine::Point(0, 0));
  desc_label_->set_position(bg + engine::Point(-126, -73));
  AddChild(desc_label_, 1);
  done_label_ = Label(kFont, 12, engine::Color3B(153, 53, 23));
  // This text stays fixed; the fills only show or hide it.
  done_label_->set_string("Upgrade complete");
  done_label_->set_anchor_point(engine::Point(0, 0));
  done_label_->set_position(bg + engine::Point(-30, -27));
  done_label_->set_visible(false);
  AddChild(done_label_, 1);
  succ_anim_ = SpriteUtil::GetSprite("upgrade/upgrade_animation/upgrade0000.png");
  succ_anim_->set_position(level_plate_->position() + engine::Point(2, 33));
  succ_anim_->set_visible(false);
  AddChild(succ_anim_, 5);
  return true;
}

bool SkillItem::mark_pulsing() const {
  return upgrade_mark_->GetActionByTag(kPulseTag) != nullptr;
}

void SkillItem::SetMark(bool coloured, bool visible, bool pulsing) {
  upgrade_mark_->set_display_frame_name(coloured ? "upgrade/upgrade_btn.png"
                                                 : "upgrade/upgrade_btn_b.png");
  upgrade_mark_->set_visible(visible);
  // A pulse stopped halfway leaves the sign at some size between 0.8 and 1, so the scale is put
  // back by hand.
  if (!pulsing) {
    upgrade_mark_->StopActionByTag(kPulseTag);
    upgrade_mark_->set_scale(1);
    return;
  }
  // Refilling a row that already pulses leaves the running action alone; a second one on the same
  // sign would scale it twice over.
  if (mark_pulsing()) return;
  // The two factors cancel out, 0.8 * 1.25 = 1, so the sign returns to its starting size after
  // each round and does not drift.
  engine::Action* pulse = upgrade_mark_->RunAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleBy::create(0.8f, 0.8f),
                                engine::ScaleBy::create(0.8f, 1.25f)})));
  pulse->set_tag(kPulseTag);
}

void SkillItem::ShowCost(bool shown) {
  gold_icon_->set_visible(shown);
  cost_label_->set_visible(shown);
}

void SkillItem::ShowLevel(int level) {
  // While a purchase is pending, the level argument is not used: the old number stays and
  // ChangeLevelLabel steps it up later. Stored level 2 reads 3; after buying level 3 the label
  // still reads 3 and turns to 4 after 0.8 seconds.
  if (level_pending_) {
    ScheduleOnce(&SkillItem::ChangeLevelLabel, kLevelStepDelay);
    return;
  }
  shown_level_ = level + 1;
  level_label_->set_string(util::Format("%d", shown_level_));
}

void SkillItem::ChangeLevelLabel(float) {
  // Counts up from the number on display instead of reading the witch, so it fits a purchase of
  // exactly one level.
  ++shown_level_;
  level_label_->set_string(util::Format("%d", shown_level_));
  level_pending_ = false;
}

void SkillItem::SetWithActiveSkill(Witch* witch, int skill) {
  const int w = witch->id();
  const int level = witch->GetActiveSkill(skill);
  const bool open = witch->skill_unlocked(skill);
  active_tag_->set_visible(true);
  desc_label_->set_string(config::GetActiveSkill(w, skill, 2));
  ShowLevel(level);
  // The row starts from the ordinary upgradable look; the locked and top-level branches below then
  // hide the cost or show the done text.
  done_label_->set_visible(false);
  ShowCost(true);
  name_label_->set_string(config::GetActiveSkill(w, skill, 0));
  FitWidth(name_label_, kNameWidth);
  // The grey icon stands for a skill still locked.
  icon_->set_display_frame_name(
      util::Format(open ? "allwitch/%d/skillicon%d.png" : "allwitch/%d/skillicon%d_.png", w, skill));
  lock_bg_->set_visible(!open);
  if (!open) {
    SetMark(false, true, false);
    // The cost text is kept up to date although it is hidden, so no figure from the previous witch
    // stays in the label.
    cost_label_->set_string(util::Format("%d", config::GetActiveUpgradeCost(w, skill, level)));
    ShowCost(false);
    effect_label_->set_string(config::GetActiveSkill(w, skill, 4));
    FitWidth(effect_label_, kEffectWidth);
    return;
  }
  // This branch must come before the upgrade text below, which asks for level + 1 and would go
  // past the top level.
  if (level >= kTopActive) {
    SetMark(false, false, false);
    cost_label_->set_string("0");
    effect_label_->set_string(EncodeUtil::ConvertInfoStr(
        config::GetActiveSkill(w, skill, 3), {config::GetActiveForceValue(w, skill, kTopActive)}));
    FitWidth(effect_label_, kEffectWidth);
    done_label_->set_visible(true);
    ShowCost(false);
    return;
  }
  SetMark(true, true, true);
  cost_label_->set_string(util::Format("%d", config::GetActiveUpgradeCost(w, skill, level)));
  // Field 1 is a template filled with two values, the present one and the next; field 3, used at
  // the top level, takes just one.
  effect_label_->set_string(EncodeUtil::ConvertInfoStr(
      config::GetActiveSkill(w, skill, 1), {config::GetActiveForceValue(w, skill, level),
                                            config::GetActiveForceValue(w, skill, level + 1)}));
  FitWidth(effect_label_, kEffectWidth);
}

void SkillItem::SetWithPassiveSkill(Witch* witch, int skill) {
  const int w = witch->id();
  const int level = witch->GetPassiveSkill(skill);
  active_tag_->set_visible(false);
  desc_label_->set_string("");
  // Passive skills have no lock of their own: they follow the witch as a whole, unlike active
  // skills, which are asked one by one.
  lock_bg_->set_visible(!witch->unlocked());
  if (witch->unlocked()) {
    // At the top level the sign is neither visible nor pulsing. For a locked witch it appears grey
    // and still, while cost and effect remain readable.
    SetMark(true, level < kTopPassive, level < kTopPassive);
  } else {
    SetMark(false, true, false);
  }
  icon_->set_display_frame_name(util::Format("upgrade/%d.png", skill));
  name_label_->set_string(EncodeUtil::GBToUTF8(kPassiveNames[skill]));
  // Passive names are not fitted to a width, so any earlier squeeze is undone here.
  name_label_->set_scale_x(1);
  ShowLevel(level);
  done_label_->set_visible(false);
  ShowCost(true);
  // A knife force this witch's strength left doubled goes back before it is shown; what another
  // witch or an opponent parked is not this page's.
  config::RestorePlayerTempForceValue(w);
  // As with active skills, the top level is handled first, so the lines below ask for at most
  // level 7: at level 6 they show the values of levels 6 and 7.
  if (level >= kTopPassive) {
    cost_label_->set_string("0");
    effect_label_->set_string(
        util::Format("%d", config::GetPassiveForceValue(w, skill, kTopPassive)));
    effect_label_->set_scale_x(1);
    done_label_->set_visible(true);
    ShowCost(false);
    return;
  }
  cost_label_->set_string(util::Format("%d", config::GetPassiveUpgradeCost(w, skill, level)));
  effect_label_->set_string(util::Format("%d > %d", config::GetPassiveForceValue(w, skill, level),
                                         config::GetPassiveForceValue(w, skill, level + 1)));
  effect_label_->set_scale_x(1);
}

void SkillItem::RunSuccAnimation() {
  MusicUtil::PlayEffectMusic("music/buysuc.ogg");
  // A purchase made while the last animation still runs starts it again from the beginning. Hide
  // at the end keeps the final frame from staying on the row.
  succ_anim_->StopAllActions();
  succ_anim_->RunAction(engine::Sequence::create(
      {engine::Show::create(),
       engine::Animate::create(
           AnimateUtil::GetAnimation("upgrade/upgrade_animation/upgrade000", 8, 1.0f / 15, 0)),
       engine::Hide::create()}));
}
