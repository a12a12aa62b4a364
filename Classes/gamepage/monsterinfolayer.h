#pragma once

#include <vector>

#include "util/modaldialog.h"

namespace engine {
class Menu;
}

// The introduction of a monster the player is about to meet for the first time, over the level
// map: its picture, name and description, a way to the upgrade page and a way on to the
// difficulty screen. Entering the stage marks the monster as met.
class MonsterInfoLayer : public ModalDialog {
 public:
  static constexpr int kMonsters = 14;

  // Null (logged) for a monster number outside 1 to 14.
  static MonsterInfoLayer* create(int monster);
  virtual bool init(int monster);
  void OnEnter() override;
  bool TouchBegan(engine::Touch* touch) override;

  void GoOn(engine::Ref* sender);
  void UpgradeSkill(engine::Ref* sender);

  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }
  int monster() const { return monster_; }
  engine::Menu* menu() const { return menu_; }

  // The roster's name and description of monster 1 to 14; empty outside.
  static const char* Name(int monster);
  static const char* Description(int monster);

 private:
  MonsterInfoLayer() = default;
  using ModalDialog::init;

  void AddUpgradeMenu();
  void AddUI();

  int monster_ = 0;
  engine::Menu* menu_ = nullptr;
  std::vector<engine::Menu*> menus_;
  bool going_on_ = false;
};
