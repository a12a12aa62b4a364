#pragma once

#include <vector>

#include "util/modaldialog.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

// The daily sign-in: five day plates, the streak's day button pays its diamonds once, then the
// dialog leaves by itself.
class SignDialog : public ModalDialog {
 public:
  static constexpr int kRewards[5] = {100, 200, 300, 400, 500};
  static constexpr float kLeaveDelay = 1.7f;
  static constexpr float kRemoveDelay = 2.1f;

  static SignDialog* create();
  bool init() override;
  void OnEnter() override;
  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }

  engine::Sprite* background() const { return background_; }
  engine::Menu* menu() const { return menu_; }
  int sign_index() const { return sign_index_; }

 private:
  SignDialog() = default;
  using ModalDialog::init;

  void PressDay(engine::Ref* sender);
  void EnableMenu();
  float SlideDistance() const;

  engine::Sprite* background_ = nullptr;
  engine::Node* days_ = nullptr;  // the day plates and their shades
  engine::Menu* menu_ = nullptr;
  std::vector<engine::Menu*> menus_;
  int sign_index_ = 1;
};
