/*
 * Builds the battle's pause panel once, then swaps it with a confirmation dialog as the player
 * chooses. The switches write straight to MusicUtil and save, while resuming only posts a
 * notification. Confirm hides the panel and disables its menu before the player answers;
 * kEnablePauseMneu brings both back through EnablePauseMenu. That notification is heard only
 * between OnEnter and OnExit.
 */
#include "gamepage/pauselayer.h"

#include "engine/base/create.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/menuitemtoggle.h"
#include "engine/scene/sprite.h"
#include "shell/exitdialog.h"
#include "shell/notificationnames.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

// Alpha 187 of 255 is about 73 percent opaque.
const engine::Color4B kShade(0, 3, 44, 187);

// A switch's word, centred on its place as on the settings dialog, so that it clears the switch.
engine::LabelTTF* SwitchLabel(const char* text, const engine::Point& at) {
  engine::LabelTTF* label = engine::LabelTTF::create(text, "font/fzzzh.ttf", 25);
  label->set_rotation(5);
  label->set_position(at);
  return label;
}

engine::MenuItemSprite* Button(const char* normal, const char* selected, const engine::Point& at,
                               engine::MenuItem::Callback callback) {
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(
      SpriteUtil::GetSprite(normal), SpriteUtil::GetSprite(selected), std::move(callback));
  item->set_position(at);
  return item;
}

engine::MenuItemToggle* Switch(int tag, bool on, const engine::Point& at,
                               engine::MenuItem::Callback callback) {
  // The order matters: index 0 is the off picture and index 1 the on picture, and ClickButton
  // reads index 1 as on.
  engine::MenuItemToggle* toggle = engine::MenuItemToggle::create(
      std::move(callback),
      {engine::MenuItemSprite::create(SpriteUtil::GetSprite("setup/off.png"), nullptr),
       engine::MenuItemSprite::create(SpriteUtil::GetSprite("setup/on.png"), nullptr)});
  toggle->set_selected_index(on ? 1 : 0);
  toggle->set_tag(tag);
  toggle->set_position(at);
  return toggle;
}

}  // namespace

PauseLayer* PauseLayer::create() {
  return engine::InitAndAutorelease(new PauseLayer());
}

bool PauseLayer::init() {
  if (!ModalDialog::init(kShade)) return false;
  panel_ = SpriteUtil::GetSprite("setup/dg_bg.png");
  // The place is scaled on each axis but the picture by scale_y alone, which keeps its
  // proportions. The children below are placed in the panel's own units and take its scale.
  panel_->set_position(400 * WindowUtil::scale_x, 375 * WindowUtil::scale_y);
  panel_->set_scale(WindowUtil::scale_y);
  AddChild(panel_);

  music_label_ = SwitchLabel("Music", engine::Point(126, 153));
  sound_label_ = SwitchLabel("Sound", engine::Point(120, 94));
  panel_->AddChild(music_label_);
  panel_->AddChild(sound_label_);

  // Both switches share this callback; ClickButton tells them apart by tag.
  auto click = [this](engine::Ref* sender) { ClickButton(sender); };
  music_toggle_ =
      Switch(kMusicTag, MusicUtil::is_background_music_on(), engine::Point(245, 145), click);
  sound_toggle_ = Switch(kSoundTag, MusicUtil::is_effect_music_on(), engine::Point(238, 85), click);
  resume_item_ = Button("pauselayer/resume.png", "pauselayer/resume_b.png", engine::Point(340, -33),
                        [this](engine::Ref* sender) { Resume(sender); });
  restart_item_ =
      Button("scorepage/restart.png", "scorepage/restart_b.png", engine::Point(210, -60),
             [this](engine::Ref*) { Confirm(ExitDialog::kRestart); });
  back_item_ = Button("pauselayer/back.png", "pauselayer/back_b.png", engine::Point(79, -33),
                      [this](engine::Ref*) { Confirm(ExitDialog::kBackToMap); });
  // The three buttons are kept as Node pointers and must be cast back for the menu. The cast holds
  // because Button made each of them a MenuItemSprite.
  pause_menu_ = engine::Menu::create(
      {music_toggle_, sound_toggle_, static_cast<engine::MenuItem*>(resume_item_),
       static_cast<engine::MenuItem*>(restart_item_), static_cast<engine::MenuItem*>(back_item_)});
  pause_menu_->set_position(engine::Point());
  panel_->AddChild(pause_menu_);
  menus_.push_back(pause_menu_);

  link_sprite_ = SpriteUtil::GetSprite("pauselayer/link.png");
  link_sprite_->set_position(212, 10);
  panel_->AddChild(link_sprite_);

  // The mode given here is only a start value, as Confirm sets it anew before showing the dialog.
  // The dialog is a child of the layer, not of the panel, so it stays visible when the panel is
  // hidden.
  exit_dialog_ = ExitDialog::create(ExitDialog::kRestart);
  exit_dialog_->set_visible(false);
  AddChild(exit_dialog_, kExitDialogZOrder);
  return true;
}

void PauseLayer::OnEnter() {
  ModalDialog::OnEnter();
  // Paired with the removal in OnExit, which must name the same notification.
  engine::NotificationCenter::SharedInstance()->AddObserver(this, &PauseLayer::EnablePauseMenu,
                                                            notify::kEnablePauseMneu);
}

void PauseLayer::OnExit() {
  engine::NotificationCenter::SharedInstance()->RemoveObserver(this, notify::kEnablePauseMneu);
  ModalDialog::OnExit();
}

void PauseLayer::ClickButton(engine::Ref* sender) {
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  auto* toggle = static_cast<engine::MenuItemToggle*>(sender);
  const bool on = toggle->selected_index() == 1;
  if (toggle->tag() == kMusicTag) {
    MusicUtil::set_is_background_music_on(on);
  } else {
    MusicUtil::set_is_effect_music_on(on);
  }
  // The choice outlives the battle, as the settings dialog's does.
  MusicUtil::SaveSettings();
}

void PauseLayer::Resume(engine::Ref* sender) {
  (void)sender;
  // The layer does not hide itself here; that is left to whoever handles kResume.
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kResume);
}

// Sets the dialog's mode before showing it. Hiding the panel does not change the menu's enabled
// state, so the menu is disabled separately, and EnablePauseMenu has to undo both.
void PauseLayer::Confirm(int mode) {
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  exit_dialog_->setFrontButton(mode);
  exit_dialog_->set_visible(true);
  pause_menu_->set_enabled(false);
  HidePause(false);
}

void PauseLayer::EnablePauseMenu(uintptr_t object) {
  (void)object;
  pause_menu_->set_enabled(true);
  HidePause(true);
}

// The argument is the new visibility: true shows the panel and false hides it.
void PauseLayer::HidePause(bool show) {
  // The labels, switches, buttons and chain are the panel's children and go with it.
  panel_->set_visible(show);
}
