#pragma once

#include <vector>

#include "util/modaldialog.h"

namespace engine {
class Menu;
class Ref;
class Sprite;
}  // namespace engine

// The yes/no confirmation shared by the main menu (leave the game) and the battle's pause menu
// (back to the map, play the level again). The question shown and what "yes" does follow the
// front-button mode; the pause menu keeps one dialog and switches its mode before showing it.
class ExitDialog : public ModalDialog {
 public:
  enum FrontButton {
    kExitGame = 0,   // yes ends the application, no removes the dialog
    kBackToMap = 1,  // yes posts "kBacktoManiMenu", no hides the dialog
    kRestart = 2     // yes posts "kRestart", no hides the dialog
  };
  static constexpr int kBackgroundTag = 100;
  static constexpr int kBackToMapLabelTag = 3;
  static constexpr int kRestartLabelTag = 4;
  static constexpr int kYesTag = 1;
  static constexpr int kNoTag = 0;

  // A mode outside 0 to 2 is logged and taken as kExitGame.
  static ExitDialog* create(int mode);
  bool init(FrontButton mode);
  // Switches the mode of a dialog already made and shows the matching question.
  void setFrontButton(int mode);
  FrontButton front_button() const { return front_button_; }

  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }

 private:
  ExitDialog() = default;
  using ModalDialog::init;

  static FrontButton CheckedMode(int mode);
  void ClickButton(engine::Ref* sender);

  FrontButton front_button_ = kExitGame;
  engine::Sprite* background_ = nullptr;
  engine::Node* exit_label_ = nullptr;
  std::vector<engine::Menu*> menus_;
};
