#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Menu;
class MenuItem;
class Node;
class Ref;
class Scene;
}  // namespace engine

// The main menu: play, about, help, settings, more games and exit over the animated title
// screen. Its menu wakes 1.67 s after it enters the stage, when the day's sign-in dialog comes.
class MainPage : public engine::Layer {
 public:
  static constexpr int kSignDialogTag = 26214;
  static constexpr int kExitDialogTag = 34952;
  static constexpr int kSetupDialogTag = 17476;
  static constexpr float kMenuDelay = 1.6666666f;

  static engine::Scene* scene();
  static MainPage* create();
  bool init() override;
  void OnEnter() override;
  // Opens the exit dialog unless a dialog is open already.
  void KeyBackClicked() override;

  engine::Menu* menu() const { return menu_; }

 private:
  MainPage() = default;

  void BuildBackground();
  void BuildMenu();
  // The title's drop-in: shown after 0.4 s, four bouncing steps down to `ys` while rocking.
  void DropIn(engine::Node* node, const float ys[4]);
  // Fades in while sliding to `target` and tilting, then swings upright.
  void SwingIn(engine::Node* node, float target_x, float target_y);
  // The day's sign-in dialog, then the menu wakes.
  void AfterIntro(float dt);
  bool HasDialog() const;
  void ShowExitDialog();

  void PressPlay(engine::Ref* sender);
  void PressAbout(engine::Ref* sender);
  void PressHelp(engine::Ref* sender);
  void PressSetup(engine::Ref* sender);
  void PressMoreGames(engine::Ref* sender);
  void PressExit(engine::Ref* sender);

  engine::Menu* menu_ = nullptr;
  engine::MenuItem* play_item_ = nullptr;
  engine::MenuItem* about_item_ = nullptr;
  engine::MenuItem* help_item_ = nullptr;
};
