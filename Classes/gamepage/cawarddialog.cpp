/*
 * Lays out a reward panel as three rows of an icon with a text beside it. The two helpers make a
 * node, place it by its lower left corner and add it to the panel; init fills the rows from one
 * AwardInfo, and the labels are kept for the accessors.
 */
#include "gamepage/cawarddialog.h"

#include <string>

#include "data/config.h"
#include "engine/base/create.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/sprite.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"

namespace {

// Serves both as an anchor point and as the origin, so the positions in init are the lower left
// corners of pictures and texts.
const engine::Point kLowerLeft(0, 0);

engine::Sprite* AddIcon(engine::Node* panel, const std::string& name, float scale,
                        const engine::Point& at) {
  engine::Sprite* icon = SpriteUtil::GetSprite(name);
  icon->set_anchor_point(kLowerLeft);
  icon->set_scale(scale);
  icon->set_position(at);
  panel->AddChild(icon);
  return icon;
}

engine::LabelTTF* AddText(engine::Node* panel, const std::string& text, const engine::Point& at) {
  engine::LabelTTF* label = engine::LabelTTF::create(text, "font/fzzzh.ttf", 18, engine::Size(),
                                                     engine::TextAlignment::kLeft);
  label->set_anchor_point(kLowerLeft);
  label->set_position(at);
  panel->AddChild(label);
  return label;
}

}  // namespace

CAwardDialog* CAwardDialog::create(const AwardInfo& info) {
  return engine::InitAndAutorelease(new CAwardDialog(), info);
}

bool CAwardDialog::init(const AwardInfo& info) {
  if (!engine::Layer::init()) return false;
  set_content_size(engine::Size(450, 120));
  engine::Sprite* panel = AddIcon(this, "ls/text_bg.png", 1, kLowerLeft);

  AddIcon(panel, "scorepage/gold.png", 0.6f, engine::Point(20, 80));
  diamond_label_ =
      AddText(panel, util::Format("%d diamonds reward", info.diamonds), engine::Point(60, 85));
  AddIcon(panel, "scorepage/energy.png", 0.6f, engine::Point(20, 47));
  energy_label_ =
      AddText(panel, util::Format("Energy reward %d", info.energy), engine::Point(60, 50));

  AddIcon(panel, util::Format("allwitch/%d/skillicon%d.png", info.witch, info.skill), 0.4f,
          engine::Point(18, 12));
  // A witch outside the table is not looked up; like one without a name, it leaves a blank in the
  // sentence.
  const bool known = info.witch >= 0 && info.witch < config::kWitchNum;
  const char* name = known ? config::GetWitchName(info.witch) : nullptr;
  // Skill indexes start at 0 while the text counts from 1: index 2 reads "Unlock 3 skill of".
  unlock_label_ = AddText(
      panel,
      "Unlock " + std::to_string(info.skill + 1) + " skill of " + (name ? name : "") + " witch",
      engine::Point(60, 15));
  return true;
}
