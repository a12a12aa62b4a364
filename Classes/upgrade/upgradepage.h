#pragma once

#include <cstdint>

#include "engine/scene/layer.h"

class SkillItem;
class UpgradeDialog;
class Witch;

namespace engine {
class LabelAtlas;
class LabelTTF;
class Menu;
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace engine

// Where diamonds become skill levels: one witch at a time with her seven skill rows, a
// confirmation before each purchase, browsing between witches 0 to 3, and the way back.
//
// Back leaves exactly once however many presses and back keys arrive before the scene changes.
class UpgradePage : public engine::Layer {
 public:
  enum FrontPage { kFromMap = 1, kFromBattle = 2 };
  static constexpr int kRows = 7;
  static constexpr int kLastBrowsableWitch = 3;
  static constexpr float kSlideSeconds = 0.3f;

  // A new scene holding the page; callers push it over the running scene.
  static engine::Scene* scene(Witch* witch, int front_page);
  static UpgradePage* create(Witch* witch, int front_page);
  bool init(Witch* witch, int front_page);
  void OnEnter() override;
  void OnExit() override;
  bool TouchBegan(engine::Touch* touch) override;
  void KeyBackClicked() override;

  void GoBack(engine::Ref* sender);
  void go_left_witch(engine::Ref* sender);
  void go_right_witch(engine::Ref* sender);
  void RefreshDiamonds(uintptr_t object);
  void OnPayResult(uintptr_t object);

  Witch* witch() const { return witch_; }
  int front_page() const { return front_page_; }
  SkillItem* row(int i) const { return rows_[i]; }
  UpgradeDialog* upgrade_dialog() const { return upgrade_dialog_; }
  engine::MenuItemSprite* left_item() const { return left_item_; }
  engine::MenuItemSprite* right_item() const { return right_item_; }
  engine::Menu* back_menu() const { return back_menu_; }
  engine::LabelAtlas* diamond_label() const { return diamond_label_; }
  engine::LabelTTF* name_label() const { return name_label_; }
  int selected_row() const { return selected_row_; }
  bool leaving() const { return leaving_; }

 private:
  UpgradePage() = default;
  using engine::Layer::init;

  void FillRows();
  void Browse(int witch);
  void OpenDialog(int row);
  static engine::Point WitchPosition(int witch);

  Witch* witch_ = nullptr;
  int front_page_ = kFromMap;
  int selected_row_ = 0;
  UpgradeDialog* upgrade_dialog_ = nullptr;
  SkillItem* rows_[kRows] = {};
  engine::Menu* back_menu_ = nullptr;
  engine::Sprite* coin_panel_ = nullptr;
  engine::LabelAtlas* diamond_label_ = nullptr;
  engine::MenuItemSprite* left_item_ = nullptr;
  engine::MenuItemSprite* right_item_ = nullptr;
  engine::Sprite* witch_sprite_ = nullptr;
  engine::LabelTTF* name_label_ = nullptr;
  engine::Sprite* skill_panel_ = nullptr;
  bool leaving_ = false;
};
