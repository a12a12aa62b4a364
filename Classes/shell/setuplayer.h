#pragma once

#include <vector>

#include "util/modaldialog.h"

namespace engine {
class MenuItemToggle;
class Ref;
class Sprite;
}  // namespace engine

// The settings dialog: music and sound switches, and a back button that stores both choices.
class SetupLayer : public ModalDialog {
 public:
  enum Tag { kMusicTag = 0, kSoundTag = 1, kBackTag = 2 };

  static SetupLayer* create();
  bool init() override;
  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }

  engine::Sprite* background() const { return background_; }

 private:
  SetupLayer() = default;
  using ModalDialog::init;

  void Press(engine::Ref* sender);

  engine::Sprite* background_ = nullptr;
  std::vector<engine::Menu*> menus_;
};
