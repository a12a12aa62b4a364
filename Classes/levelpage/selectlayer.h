#pragma once

#include <vector>

#include "engine/render/textdefinition.h"
#include "levelpage/energydisplay.h"
#include "util/modaldialog.h"

class Witch;

namespace engine {
class LabelAtlas;
class LabelTTF;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// The choice of difficulty before a battle against a monster: three buttons opened by the
// level's stars, the unlock animation of a newly opened difficulty (once per difficulty and
// level), the energy count and countdown when opened from the map, and the energy drop that flies
// into the chosen button before the battle replaces the scene.
//
// The first press spends the one energy unit of the battle and disables the screen's menu until
// the scene changes; the screen stays on top meanwhile, so nothing beneath it reacts either.
class SelectLayer : public ModalDialog {
 public:
  struct SelectingInfo {
    SelectingInfo() = default;
    SelectingInfo(Witch* witch, int level, int stars, bool show_energy)
        : witch(witch), level(level), stars(stars), show_energy(show_energy) {}
    Witch* witch = nullptr;
    int level = 0;
    int stars = 0;
    bool show_energy = false;
  };

  static constexpr int kParentChildToRemoveTag = 10020;
  static constexpr float kDropSeconds = 1.2f;

  static SelectLayer* create(const SelectingInfo& info);
  bool init(const SelectingInfo& info);
  void OnEnter() override;

  void BeginGame(engine::Ref* item);
  void DealNothing(engine::Ref* item) { (void)item; }
  void Back(engine::Ref* sender);
  void GoToGamePage();
  void UpdateRemainingTime(float dt);
  void RunUnlockAnimation(int index);
  void BeginTipAnimation();
  void SetNodeVisible(engine::Node* node, bool visible);

  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }
  engine::Menu* menu() const { return menu_; }
  engine::MenuItemSprite* item(int difficulty) const { return items_[difficulty]; }
  engine::MenuItemSprite* back_item() const { return back_item_; }
  engine::Sprite* lock(int difficulty) const;
  engine::LabelAtlas* energy_label() const { return energy_label_; }
  engine::Sprite* time_bg() const { return time_.background; }
  int difficulty() const { return difficulty_; }
  bool started() const { return started_; }

 private:
  SelectLayer() = default;
  using ModalDialog::init;

  void AddTip(const char* text, const engine::Point& at, engine::TextAlignment align,
              float delay);
  void ShowEnergy();
  void RunDropAnimation(const engine::Point& target);

  SelectingInfo info_;
  int difficulty_ = 0;
  engine::MenuItemSprite* items_[3] = {};
  engine::Sprite* normal_lock_ = nullptr;
  engine::Sprite* hard_lock_ = nullptr;
  engine::MenuItemSprite* back_item_ = nullptr;
  engine::Menu* menu_ = nullptr;
  std::vector<engine::Menu*> menus_;
  engine::LabelAtlas* energy_label_ = nullptr;
  energydisplay::TimeDisplay time_;
  bool started_ = false;
  bool closing_ = false;
};
