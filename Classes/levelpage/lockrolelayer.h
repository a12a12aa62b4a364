#pragma once

#include <vector>

#include "util/modaldialog.h"

class Witch;

// The preview of a witch not won yet: her picture, her name and her three active skills with
// their descriptions. Back closes it and gives the map its menu again.
class LockRoleLayer : public ModalDialog {
 public:
  static LockRoleLayer* create(Witch* witch);
  bool init(Witch* witch);
  void Back(engine::Ref* sender);

  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }

 private:
  LockRoleLayer() = default;
  using ModalDialog::init;

  std::vector<engine::Menu*> menus_;
  bool closing_ = false;
};
