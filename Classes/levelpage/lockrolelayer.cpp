/*
 * Shows a dimmed modal preview of one witch, filled from the config tables by her id. init builds
 * the panel, the picture and a menu with a single back button; Back is the way out and also hands
 * control to the map, whose menu was switched off when the preview was opened.
 */
#include "levelpage/lockrolelayer.h"

#include "data/config.h"
#include "engine/base/create.h"
#include "engine/base/keepalive.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "shell/notificationnames.h"
#include "util/encodeutil.h"
#include "util/menuutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "witch/witch.h"

namespace {

constexpr char kFont[] = "font/fzzzh.ttf";

// Anchors the label at its lower left corner, so the given point is where the text starts whatever
// its length. The alignment then matters only between the lines of a text with several lines.
engine::LabelTTF* Text(const std::string& text, float size, engine::TextAlignment align,
                       const engine::Point& lower_left) {
  engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, size);
  label->set_horizontal_alignment(align);
  label->set_anchor_point(engine::Point(0, 0));
  label->set_position(lower_left);
  return label;
}

}  // namespace

LockRoleLayer* LockRoleLayer::create(Witch* witch) {
  return engine::InitAndAutorelease(new LockRoleLayer(), witch);
}

bool LockRoleLayer::init(Witch* witch) {
  // The null test comes first because the witch's id is read right after; a null witch makes
  // create give no layer.
  if (!witch || !ModalDialog::init(engine::Color4B(0, 0, 0, 187))) return false;
  const int w = witch->id();
  engine::Sprite* panel = SpriteUtil::GetSprite("ls/lockbg.png");
  panel->set_position(500, 240);
  AddChild(panel);
  // The name and the skill rows are children of the panel, so their positions count from its lower
  // left corner, not the layer's.
  panel->AddChild(Text(EncodeUtil::GBToUTF8(config::GetWitchName(w)), 28,
                       engine::TextAlignment::kRight, engine::Point(150, 278)));
  for (int i = 0; i < Witch::kActiveSkillCount; ++i) {
    // Rows go down in steps of 84: y is 232, then 148, then 64. For the second row the skill's
    // name stands at 154 and its description at 116.
    const float y = 232 - 84 * i;
    engine::Sprite* icon = SpriteUtil::GetSprite(util::Format("allwitch/%d/skillicon%d.png", w, i));
    icon->set_position(110, y);
    panel->AddChild(icon);
    panel->AddChild(Text(config::GetActiveSkill(w, i, 0), 22, engine::TextAlignment::kRight,
                         engine::Point(175, y + 6)));
    engine::LabelTTF* description = Text(config::GetActiveSkill(w, i, 2), 15,
                                         engine::TextAlignment::kLeft, engine::Point(150, y - 32));
    description->set_color(engine::Color3B(242, 193, 97));
    panel->AddChild(description);
  }
  engine::Sprite* picture = SpriteUtil::GetSprite(util::Format("allwitch/witch_%d_laugh.png", w));
  picture->set_position(180, 240);
  AddChild(picture, 1);
  engine::MenuItemSprite* back = MenuUtil::GetItem("ls/gobacknormal.png", "ls/gobackselect.png",
                                                   1.0f, [this](engine::Ref* s) { Back(s); });
  back->set_position(765, 445);
  engine::Menu* menu = engine::Menu::create({back});
  menu->set_position(engine::Point());
  AddChild(menu, 2);
  menus_.push_back(menu);
  return true;
}

void LockRoleLayer::Back(engine::Ref*) {
  // A second press, arriving while the first is still being handled, is ignored, so the removal
  // and the notification happen once.
  if (closing_) return;
  closing_ = true;
  // Keeps the layer alive past RemoveFromParent, which may release the last reference. The map is
  // told after the removal, so its menu comes back when the preview is already gone.
  engine::KeepAlive keep(this);
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  RemoveFromParent();
  engine::NotificationCenter::SharedInstance()->PostNotification(
      notify::kSetLevelMainLayerMenuEnabled);
}
