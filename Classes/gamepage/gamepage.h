#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/scene/layer.h"

class AILayer;
class AnimateLayer;
class PlayerLayer;
class PropLayer;
class Witch;

namespace engine {
class LayerColor;
class Menu;
class Node;
class Scene;
}  // namespace engine

// The battle scene's root layer: the two sides, the effect pool, the pause button and the
// decorations; the greeting, pausing and resuming, the hint and combo guides, the end of a
// battle (freeze, shake, explosion, chest reward), saving a win, the results board, and the ways
// out (back, next level, restart).
//
// Sources: gamepage.cpp (building, greeting, pause, guides, leaving) and gamepageending.cpp
// (the end of a battle, the chest reward, saving a win, the results board).
class GamePage : public engine::Layer {
 public:
  struct GameInfo {
    int witch = 0;
    int level = 0;  // index 0 to 49
    int level_type = 0;
  };

  static constexpr int kRunning = -65535;
  static constexpr float kGreetingSeconds = 2.6666667f;

  static engine::Scene* scene(const GameInfo& info);
  static GamePage* create(const GameInfo& info);
  ~GamePage() override;

  virtual bool init(const GameInfo& info);
  void OnEnter() override;
  void OnExit() override;
  void Update(float dt) override;
  void KeyBackClicked() override;

  void Pause(uintptr_t object);
  void Resume(uintptr_t object);
  void End(uintptr_t object);
  void GoBack(uintptr_t object);
  void GoNextLevel(uintptr_t object);
  void Restart(uintptr_t object);
  void ShowUpgradePage(uintptr_t object);
  void AddSecondGuide(uintptr_t object);
  void RemoveSecondGuide(uintptr_t object);
  void AddComboGuide(uintptr_t object);
  void RemoveComboGuide(uintptr_t object);
  void RemoveGreetingLayer(float dt);

  const GameInfo& info() const { return info_; }
  intptr_t result() const { return result_; }
  PlayerLayer* player_layer() const { return player_layer_; }
  AILayer* ai_layer() const { return ai_layer_; }
  Witch* ai_witch() const { return ai_witch_.get(); }
  engine::Node* greeting_layer() const { return greeting_layer_; }
  engine::Node* pause_layer() const { return pause_layer_; }
  engine::Node* score_layer() const { return score_layer_; }
  engine::Menu* pause_menu() const { return pause_menu_; }
  engine::Menu* combo_guide_menu() const { return combo_guide_menu_; }
  bool guide_shown() const { return guide_mask_ != nullptr; }
  // The stopwatch of the battle: game seconds from the end of the greeting to the result.
  double battle_seconds() const { return battle_seconds_; }

 protected:
  GamePage() = default;

  using engine::Layer::init;

 private:
  void AddPlayerLayerAndAILayer();
  // Every touch of both boards stops (a guide is shown); Release gives each board back what
  // its state allows, never a touch to a board still busy with its move.
  void HoldBoards();
  void ReleaseBoards();
  void RemoveGuideNodes();
  void SetMenusEnabled(bool enabled);
  void WaitForShake(float dt);
  void DoWhenWin();
  void ShowScoreLayer();
  void RunBoxAnimation();
  void LeaveTo(engine::Scene* scene);
  PropLayer* Loser() const;

  GameInfo info_;
  intptr_t result_ = kRunning;
  engine::RefPtr<Witch> ai_witch_;
  Witch* player_witch_ = nullptr;  // borrowed: the roster owns it
  // Children of the page (borrowed); null when not shown.
  engine::Menu* pause_menu_ = nullptr;
  AILayer* ai_layer_ = nullptr;
  PlayerLayer* player_layer_ = nullptr;
  AnimateLayer* animate_layer_ = nullptr;
  engine::Node* greeting_layer_ = nullptr;
  engine::Node* pause_layer_ = nullptr;
  engine::Node* score_layer_ = nullptr;
  engine::LayerColor* guide_mask_ = nullptr;
  engine::Node* guide_bar_ = nullptr;
  engine::Node* guide_label_ = nullptr;
  engine::Node* guide_icon_ = nullptr;
  engine::Menu* combo_guide_menu_ = nullptr;
  bool entered_ = false;
  bool upgrade_page_pushed_ = false;
  bool timer_running_ = false;
  double battle_seconds_ = 0;
};
