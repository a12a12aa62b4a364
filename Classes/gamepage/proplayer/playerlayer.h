#pragma once

#include <cstdint>

#include "engine/base/point.h"
#include "gamepage/proplayer/proplayer.h"

namespace engine {
class LabelAtlas;
class Menu;
class MenuItemImage;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The player's half of a battle: the full-size board played by touch, and around it the HP bar,
// the skill sections, the hint button, the diamond counter, the sand bar, the combo display and
// the labels that show the opponent's hits on the player. It turns what its board removes into
// effects on the opponent and takes the opponent's knives, locks and shakes.
//
// Sources: playerlayer.cpp (building, touches, hits, skills, pause) and
// playerlayerfeatures.cpp (diamonds, hint, sand bar, combo).
class PlayerLayer : public PropLayer {
 public:
  struct PlayerLayerInfo {
    int level = 0;
    int level_type = 0;
    Witch* witch = nullptr;          // borrowed: the roster owns the player's witch
    Witch* oppo_witch = nullptr;     // borrowed: the battle scene owns the opponent's
    engine::Node* parent = nullptr;  // borrowed: the battle scene, which takes the overlays
  };

  static constexpr int kHintThirds = 60;
  static constexpr float kSandFull = 100.0f;

  static PlayerLayer* create(const PlayerLayerInfo& info);

  // The deleted int forms come along, so an amount never lands on a strength hook.
  using PropLayer::AddHPValue;
  using PropLayer::AddSkillValue;
  using PropLayer::SubHPValue;

  virtual bool init(const PlayerLayerInfo& info);
  float GetScaleFactor() const override { return 1.0f; }
  void AddSkillValue(bool strong) override;
  void AddHPValue(bool strong) override;
  void RunHideAnimation() override;
  void SubHPValue(bool strong) override;
  void LockPropWithInfo(HandCuffInfo* info) override;
  void Pause() override;
  void Resume() override;
  void displayVersusHurt() override;
  void AddSandProg(int n) override;
  void displaySkillHurt(int n) override;
  void InitCenterPositions() override;
  void ReadyPlayEffect() override;
  void ClickKey(const Cell& cell) override;
  void ReadyForSwap() override;
  void RollCritAndHide() override;
  void addCritAndHideList() override;
  void Combo(int n) override;
  bool ShowHurt(int figure, HurtKind kind) override;

  bool TouchBegan(engine::Touch* touch) override;
  void TouchMoved(engine::Touch* touch) override;
  virtual void ccTouchended(engine::Touch* touch);
  void TouchEnded(engine::Touch* touch) override { ccTouchended(touch); }
  void OnEnter() override;
  void OnExit() override;

  // The hint: `beginTip` is the button's press; DoHelp finds the move, SwapAfterTip plays it.
  void beginTip();
  virtual void DoHelp(float dt);
  void SwapAfterTip(float dt);
  void StopTip();
  // Casts the skill of the full section ("kClickSection").
  virtual void UseActiveSkill(uintptr_t object);
  void StartBigSkill();
  // The witch's anger attack (nothing once the battle ended).
  void CastAngerAttack();
  void HideCombo();
  // Stores the whole diamonds this battle changed since they were last stored.
  void RefreshCoinNum();
  // Spends the hint's 60 thirds; false, spending nothing, with fewer.
  bool SubCoin();
  // The sand bar runs from its value to empty over `seconds` (the end of a battle).
  void RunSandDown(float seconds);
  // The low-HP warning stops (the end of a battle).
  void StopDanger();
  // At rest, the battle running and no hint move pending.
  bool IsReadyForTouch() const override;

  // The cell under a screen point, or (kNotSet, kNotSet).
  static Cell CellAt(const engine::Point& point);
  // The cell a drag that began at `began` on `selected` points at now, at `at`.
  static Cell DraggedCell(const Cell& selected, const engine::Point& began,
                          const engine::Point& at);

  const PlayerLayerInfo& info() const { return info_; }
  Cell selected_pos() const { return selected_pos_; }
  int coin_thirds() const { return coin_thirds_; }
  int gained_thirds() const { return gained_thirds_; }
  int max_damage() const { return max_damage_; }
  float sand_value() const { return sand_value_; }
  bool sand_accept() const { return sand_accept_; }
  bool tip_pending() const { return tip_pending_; }
  engine::Menu* tip_menu() const { return tip_menu_; }
  engine::MenuItemImage* tip_item() const { return tip_item_; }
  engine::Sprite* select_indicator() const { return select_indicator_; }
  engine::Sprite* help_sprite() const { return help_sprite_; }
  engine::Sprite* danger_sprite() const { return danger_sprite_; }
  engine::Sprite* hide_sprite() const { return hide_sprite_; }
  engine::Sprite* combo_sprite() const { return combo_sprite_; }
  engine::Sprite* coin_icon() const { return coin_icon_; }
  engine::LabelAtlas* combo_label() const { return combo_label_; }
  engine::LabelAtlas* coin_label() const { return coin_label_; }
  engine::LabelAtlas* hurt_label() const { return hurt_label_; }
  engine::LabelAtlas* skill_hurt_label() const { return skill_hurt_label_; }
  engine::ProgressTimer* sand_prog() const { return sand_prog_; }

 protected:
  PlayerLayer() = default;

  using PropLayer::init;

 private:
  // The player's knife damage: passive value 0 of the witch.
  int KnifeForce() const;
  int PassiveValue(int i) const;
  void SelectCell(const Cell& cell);
  // Stops the selected prop's shake, puts its picture back and forgets the selection.
  void ClearSelection();
  void StopShake(const Cell& cell);
  void ShakeWoodRect();
  void OnShake(uintptr_t object);
  void AddCoin(uintptr_t object);
  void GetCoinPosition(uintptr_t object);
  // Gives the hint's touch and price back when its move cannot be played.
  void CancelTip();
  void ShowCoins();
  void UpdateTipItem();
  void SetAllPropStrong();
  void ScrollDownSandProg();
  void SetSandAccept();
  void SubSandProg(float dt);
  void setComboVisible(float dt);
  void ShowSand();

  PlayerLayerInfo info_;
  Cell selected_pos_{kNotSet, kNotSet};
  engine::Point touch_began_pos_;
  engine::Point select_origin_;
  bool touch_claimed_ = false;
  // Children of the layer, of wood_rect_ or of the battle scene (borrowed).
  engine::Sprite* select_indicator_ = nullptr;
  engine::Sprite* help_sprite_ = nullptr;
  engine::Menu* tip_menu_ = nullptr;
  engine::MenuItemImage* tip_item_ = nullptr;
  engine::ProgressTimer* sand_prog_ = nullptr;
  engine::LabelAtlas* coin_label_ = nullptr;
  engine::Sprite* coin_icon_ = nullptr;
  engine::Sprite* danger_sprite_ = nullptr;
  engine::Sprite* combo_sprite_ = nullptr;
  engine::LabelAtlas* combo_label_ = nullptr;
  engine::LabelAtlas* hurt_label_ = nullptr;
  engine::LabelAtlas* skill_hurt_label_ = nullptr;
  engine::Sprite* hide_sprite_ = nullptr;
  float sand_value_ = 0;
  bool sand_accept_ = true;
  int coin_thirds_ = 0;
  // The whole diamonds last handed to the store: only the change since goes there.
  int stored_coins_ = 0;
  int gained_thirds_ = 0;
  int max_damage_ = 0;
  bool effect_played_[7] = {};
  bool pause_saved_[2] = {};
  int skill_index_ = kNotSet;
  int skill_force_ = kNotSet;
  bool tip_pending_ = false;
  bool tip_paid_ = false;
  bool entered_ = false;
};
