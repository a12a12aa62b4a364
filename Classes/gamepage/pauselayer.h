#pragma once

#include <cstdint>
#include <vector>

#include "util/modaldialog.h"

class ExitDialog;

namespace engine {
class LabelTTF;
class Menu;
class MenuItemToggle;
class Ref;
class Sprite;
}  // namespace engine

// The battle's pause menu: the music and sound switches, resume, and the ways out (back to the
// map, play the level again), each asked again in a confirmation dialog the menu keeps. The
// battle scene makes it on the first pause, shows it while paused and hides it on "kResume".
class PauseLayer : public ModalDialog {
 public:
  static constexpr int kZOrder = 10016;
  static constexpr int kExitDialogZOrder = 10017;
  static constexpr int kMusicTag = 0;
  static constexpr int kSoundTag = 1;

  static PauseLayer* create();
  bool init() override;
  void OnEnter() override;
  void OnExit() override;
  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }

  engine::Sprite* panel() const { return panel_; }
  engine::Menu* pause_menu() const { return pause_menu_; }
  engine::MenuItemToggle* music_toggle() const { return music_toggle_; }
  engine::MenuItemToggle* sound_toggle() const { return sound_toggle_; }
  engine::Node* resume_item() const { return resume_item_; }
  engine::Node* restart_item() const { return restart_item_; }
  engine::Node* back_item() const { return back_item_; }
  ExitDialog* exit_dialog() const { return exit_dialog_; }

 private:
  PauseLayer() = default;
  using ModalDialog::init;

  // A switch was pressed: its new state 1 means on.
  void ClickButton(engine::Ref* sender);
  void Resume(engine::Ref* sender);
  // Back (mode 1) or restart (mode 2): the confirmation takes the menu's place.
  void Confirm(int mode);
  // The confirmation was answered "no".
  void EnablePauseMenu(uintptr_t object);
  void HidePause(bool show);

  engine::Sprite* panel_ = nullptr;
  engine::LabelTTF* music_label_ = nullptr;
  engine::LabelTTF* sound_label_ = nullptr;
  engine::Menu* pause_menu_ = nullptr;
  engine::MenuItemToggle* music_toggle_ = nullptr;
  engine::MenuItemToggle* sound_toggle_ = nullptr;
  engine::Node* resume_item_ = nullptr;
  engine::Node* restart_item_ = nullptr;
  engine::Node* back_item_ = nullptr;
  engine::Sprite* link_sprite_ = nullptr;
  ExitDialog* exit_dialog_ = nullptr;
  std::vector<engine::Menu*> menus_;
};
