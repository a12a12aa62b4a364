/*
 * Shows a panel with two switches and a back button, and applies each choice as it is made. All
 * three items share the Press handler, which tells them apart by tag. A switch changes the setting
 * in MusicUtil at once, but the settings are saved only when back is pressed.
 */
#include "shell/setuplayer.h"

#include <functional>

#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/menuitemtoggle.h"
#include "engine/scene/sprite.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

// The order of the images fixes the meaning of the index: 0 is off and 1 is on. Press relies on
// this when it compares selected_index with 1.
engine::MenuItemToggle* Switch(int tag, bool on, engine::MenuItem::Callback callback) {
  engine::MenuItemToggle* toggle =
      engine::MenuItemToggle::create(callback, {engine::MenuItemImage::create("setup/off.png", ""),
                                                engine::MenuItemImage::create("setup/on.png", "")});
  toggle->set_selected_index(on ? 1 : 0);
  toggle->set_tag(tag);
  return toggle;
}

}  // namespace

SetupLayer* SetupLayer::create() {
  return engine::InitAndAutorelease(new SetupLayer());
}

bool SetupLayer::init() {
  if (!ModalDialog::init(engine::Color4B(0, 0, 0, 147))) return false;
  background_ = SpriteUtil::GetSprite("setup/dg_bg.png");
  background_->set_scale(WindowUtil::scale_x, WindowUtil::scale_y);
  // Starts at 775 and moves down by 400 in 0.2 s, coming to rest at 375 * scale_y.
  background_->set_position(400 * WindowUtil::scale_x, 775 * WindowUtil::scale_y);
  AddChild(background_);
  background_->RunAction(
      engine::MoveBy::create(0.2f, engine::Point(0, -400 * WindowUtil::scale_y)));

  engine::LabelTTF* music = engine::LabelTTF::create("Music", "font/fzzzh.ttf", 25);
  // Labels and buttons are children of the panel, so their positions are in its own unscaled units
  // and they slide along with it.
  music->set_position(126, 153);
  background_->AddChild(music);
  engine::LabelTTF* sound = engine::LabelTTF::create("Sound", "font/fzzzh.ttf", 25);
  sound->set_position(120, 94);
  background_->AddChild(sound);

  using std::placeholders::_1;
  const auto press = std::bind(&SetupLayer::Press, this, _1);
  engine::MenuItemToggle* music_switch =
      Switch(kMusicTag, MusicUtil::is_background_music_on(), press);
  music_switch->set_position(245, 145);
  engine::MenuItemToggle* sound_switch = Switch(kSoundTag, MusicUtil::is_effect_music_on(), press);
  sound_switch->set_position(238, music_switch->position_y() - 60);
  engine::MenuItem* back =
      engine::MenuItemImage::create("setup/back.png", "setup/back_b.png", press);
  back->set_tag(kBackTag);
  back->set_position(318, -2);

  engine::Menu* menu = engine::Menu::create({music_switch, sound_switch, back});
  background_->AddChild(menu);
  // GetMenus hands this list out, so a menu added to the dialog belongs in it as well.
  menus_.push_back(menu);
  return true;
}

void SetupLayer::Press(engine::Ref* sender) {
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  auto* item = static_cast<engine::MenuItem*>(sender);
  switch (item->tag()) {
    case kMusicTag:
      MusicUtil::set_is_background_music_on(
          static_cast<engine::MenuItemToggle*>(item)->selected_index() == 1);
      break;
    case kSoundTag:
      MusicUtil::set_is_effect_music_on(
          static_cast<engine::MenuItemToggle*>(item)->selected_index() == 1);
      break;
    case kBackTag:
      MusicUtil::SaveSettings();
      // Comes last because removal may destroy the dialog; no member may be used after it.
      RemoveFromParent();
      break;
    default:
      break;
  }
}
