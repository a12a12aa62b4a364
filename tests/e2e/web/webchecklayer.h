#pragma once

#include "engine/scene/layer.h"

namespace engine {
class LayerColor;
class Scene;
}

// The one screen of the browser test's own program: fixed colours to probe, a lamp that a tap
// switches and that remembers its state in the stored settings, and a square that the back key
// switches. The test checks exact pixels, so nothing here moves or changes with the game.
class WebCheckLayer : public engine::Layer {
 public:
  // The stored key of the lamp and its value when lit.
  static constexpr char kLampKey[] = "web_check_lamp";
  static constexpr char kLampOn[] = "on";

  static engine::Scene* scene();
  static WebCheckLayer* create();
  bool init() override;

  bool TouchBegan(engine::Touch* touch) override;
  void TouchEnded(engine::Touch* touch) override;
  void KeyBackClicked() override;

 private:
  WebCheckLayer() = default;
  void ShowLamp();

  engine::LayerColor* lamp_ = nullptr;
  engine::LayerColor* back_square_ = nullptr;
  bool back_lit_ = false;
};
