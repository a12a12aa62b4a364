#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/modaldialog.h"

namespace engine {
class LabelAtlas;
class Menu;
class MenuItem;
class Ref;
class Sprite;
}  // namespace engine

// The results board of a battle: won or lost with its animation, the energy left, the battle's
// best hit and the diamonds gained, the witch laughing or crying beside a tip, and the ways on:
// back to the map, play again, the next level, and the upgrade page. It talks to the battle
// scene only through notifications.
class ScoreLayer : public ModalDialog {
 public:
  // What the battle scene hands over.
  struct Score {
    int result = 0;  // gameconfig::GameResult: 0 won, 1 lost
    int witch = 0;
    int max_damage = 0;
    int diamonds = 0;
    int level = 0;  // level index
    int hp_percent = 0;
    int knife_elimination_num = 0;
    int play_ms = 0;
    std::string play_time;
  };
  static constexpr int kZOrder = 10010;
  // The level whose "next" may open the closing story.
  static constexpr int kLastLevel = 49;
  static constexpr int kTipCount = 17;

  static ScoreLayer* create(const Score& score);
  bool init(const Score& score);
  using ModalDialog::init;
  void OnEnter() override;
  void OnExit() override;
  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }

  const Score& score() const { return score_; }
  engine::Sprite* board() const { return board_; }
  engine::Menu* board_menu() const { return board_menu_; }
  engine::Menu* upgrade_menu() const { return upgrade_menu_; }
  engine::MenuItem* back_item() const { return back_item_; }
  engine::MenuItem* restart_item() const { return restart_item_; }
  engine::MenuItem* next_item() const { return next_item_; }
  engine::MenuItem* upgrade_item() const { return upgrade_item_; }
  engine::LabelAtlas* coin_label() const { return coin_label_; }

 private:
  ScoreLayer() = default;

  bool won() const { return score_.result == 0; }
  void AddBoard();
  void AddBoardMenu();
  void AddResultAnimation();
  void AddDiamonds();
  void AddUpgradeMenu();
  void AddWitchAndTip();
  void AddFirstBattleGuide();

  void Back(engine::Ref* sender);
  void Next(engine::Ref* sender);
  void Restart(engine::Ref* sender);
  void Upgrade(engine::Ref* sender);
  void EnableMenus(uintptr_t object);
  void RefreshCoinNum(uintptr_t object);

  Score score_;
  engine::Sprite* board_ = nullptr;
  engine::Menu* board_menu_ = nullptr;
  engine::Menu* upgrade_menu_ = nullptr;
  engine::MenuItem* back_item_ = nullptr;
  engine::MenuItem* restart_item_ = nullptr;
  engine::MenuItem* next_item_ = nullptr;
  engine::MenuItem* upgrade_item_ = nullptr;
  engine::LabelAtlas* coin_label_ = nullptr;
  std::vector<engine::Menu*> menus_;
  // The jingle and the voice greet the board once, not again when the upgrade page is left.
  bool greeted_ = false;
};
