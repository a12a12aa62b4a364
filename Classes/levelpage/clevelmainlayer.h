#pragma once

#include <cstdint>
#include <string>

#include "engine/layout/layoutowner.h"
#include "engine/scene/layer.h"
#include "engine/scene/scrollviewdelegate.h"
#include "levelpage/energydisplay.h"

class CLevelChildLayer;

namespace engine {
class LabelAtlas;
class LabelTTF;
class Menu;
class MenuItemSprite;
class ScrollView;
class Sprite;
}  // namespace engine

// The level map's root, read from "map.ccbi": the scroll view with the level strip, the menu of
// witch icons, counters and the back button, the energy countdown, and the layers the map shows
// over itself (chest reward, unlock message, difficulty screen, first-time hints, monster
// introduction).
//
// Sources: clevelmainlayer.cpp (building, counters, touches, entering a level) and
// clevelmainlayerwitches.cpp (witch icons, choosing, previewing and celebrating witches).
class CLevelMainLayer : public engine::Layer,
                       public engine::LayoutOwner,
                       public engine::ScrollViewDelegate {
 public:
  static constexpr int kStarAnchorTag = 7;
  static constexpr int kFirstWitchIconTag = 10000;
  static constexpr int kDiamondItemTag = 10004;
  static constexpr int kBackItemTag = 10005;
  static constexpr int kEnergyItemTag = 10006;
  static constexpr int kAwardDialogTag = 65537;
  static constexpr int kUnlockDialogTag = 65538;
  static constexpr int kSelectLayerTag = 65539;
  static constexpr int kLeadLayerTag = 65540;
  static constexpr int kMonsterInfoTag = 65541;
  static constexpr int kSelectLayerZ = 10018;
  static constexpr int kMonsterInfoZ = 10019;
  static constexpr int kWitchIcons = 4;

  static CLevelMainLayer* create();
  bool init() override;
  void OnEnter() override;
  void OnExit() override;
  bool TouchBegan(engine::Touch* touch) override;

  bool AssignLayoutMember(const std::string& name, engine::Node* node) override;
  engine::MenuItem::Callback ResolveMenuSelector(const std::string& name) override;
  void OnLayoutLoaded() override;
  void ScrollViewDidScroll(engine::ScrollView*) override {}
  void ScrollViewDidZoom(engine::ScrollView*) override {}

  void ShowStarCoinEnergy();
  void UpdateRemainTime(float dt);
  void OnGoBack(engine::Ref* sender);
  void ToDifficultySelect(uintptr_t object);
  void ToMonsterInfoLayer(uintptr_t object);
  void ShowAwardDialog(uintptr_t object);
  void RefreshDiamonds(uintptr_t object);
  void SetMenuEnabled(uintptr_t object);
  // The difficulty screen has gone: the map's energy counter shows again.
  void ShowEnergyAgain(uintptr_t object);

  // Witches.
  void ShowWtichIconState();
  void OnWitchClick(engine::Ref* sender);
  bool IsAllSkillLevelMax(int icon_tag) const;
  void OnUpgradeSkill(engine::Ref* sender);
  void DoAfterBeatWitchAI();

  engine::ScrollView* scroll_view() const { return scroll_view_; }
  engine::Menu* menu() const { return menu_; }
  CLevelChildLayer* child_layer() const;
  engine::MenuItemSprite* upgrade_item() const { return upgrade_item_; }
  engine::LabelAtlas* diamond_label() const { return diamond_label_; }
  engine::LabelAtlas* energy_label() const { return energy_label_; }
  engine::LabelAtlas* star_label() const { return star_label_; }
  engine::Sprite* time_bg() const { return time_.background; }
  engine::LabelTTF* time_label() const { return time_.label; }
  engine::Node* award_dialog() const { return GetChildByTag(kAwardDialogTag); }
  engine::Node* unlock_dialog() const { return GetChildByTag(kUnlockDialogTag); }
  engine::Sprite* skill_up_effect() const { return skill_up_effect_; }
  engine::Sprite* lock_icon(int witch) const { return lock_icons_[witch]; }

 private:
  CLevelMainLayer() = default;

  // Closing the reward dialog always tells the strip it has gone, so its buttons come back.
  void CloseAwardDialog();
  void CloseUnlockDialog();
  void HideTime();
  // The energy counter and the time to the next unit, hidden while the difficulty screen shows
  // its own.
  void SetEnergyShown(bool shown);
  // The chosen witch's icon and nodes grow, the others' shrink back.
  void ScaleWitch(int witch, float scale);
  void PlaceUpgradeItem(int witch);
  void ShowUnlockDialog(int witch, int process);
  void CelebrateWitch(int witch);
  static int IconOf(int witch);

  engine::ScrollView* scroll_view_ = nullptr;
  engine::Menu* menu_ = nullptr;
  engine::MenuItemSprite* upgrade_item_ = nullptr;
  engine::LabelAtlas* diamond_label_ = nullptr;
  engine::LabelAtlas* energy_label_ = nullptr;
  engine::LabelAtlas* star_label_ = nullptr;
  energydisplay::TimeDisplay time_;
  engine::Sprite* skill_up_effect_ = nullptr;
  engine::Sprite* lock_icons_[kWitchIcons] = {};
  int celebrated_witch_ = -1;
  bool energy_covered_ = false;
  // Set once a battle is on its way: nothing else may start one before the scene changes.
  bool leaving_ = false;
};
