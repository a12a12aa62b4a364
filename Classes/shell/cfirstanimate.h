#pragma once

#include "engine/base/point.h"
#include "engine/scene/layer.h"

namespace engine {
class MenuItem;
class Ref;
class Scene;
class Sprite;
}  // namespace engine

// The opening story of a first start: seven panels come in one after the other over 5 s, then an
// arrow; once the arrow shows, a touch anywhere (or the arrow) goes on to the level map.
class CFirstAnimate : public engine::Layer {
 public:
  static constexpr int kPanelCount = 7;
  static constexpr float kArrowDelay = 6;

  static engine::Scene* scene();
  static CFirstAnimate* create();
  bool init() override;
  void OnEnter() override;
  bool TouchBegan(engine::Touch* touch) override;

  engine::Sprite* panel(int i) const { return panels_[i]; }
  const engine::Point& target(int i) const { return targets_[i]; }
  engine::MenuItem* arrow() const { return arrow_; }

 private:
  CFirstAnimate() = default;

  void BuildPanels();
  void BuildArrow();
  void GoOn();

  engine::Sprite* panels_[kPanelCount] = {};
  engine::Point targets_[kPanelCount];
  engine::MenuItem* arrow_ = nullptr;
  bool leaving_ = false;
};
