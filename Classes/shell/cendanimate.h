#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

// The closing story after the last level: five pictures come in over 4 s; from 4.33 s on the
// first touch goes on to the level map.
class CEndAnimate : public engine::Layer {
 public:
  static constexpr float kTouchDelay = 4.3333335f;

  static engine::Scene* scene();
  static CEndAnimate* create();
  bool init() override;
  void OnEnter() override;
  bool TouchBegan(engine::Touch* touch) override;

 private:
  CEndAnimate() = default;

  void EnableTouches(float dt);
};
