#pragma once

#include "engine/scene/layer.h"

namespace engine {
class ProgressTimer;
class Ref;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine

// The help pages: a scroll unrolls over 2.3 s, then three pages side by side can be dragged
// through; back returns to the main menu.
class HelpScene : public engine::Layer {
 public:
  static constexpr float kUnrollSeconds = 2.3f;
  static constexpr int kPageCount = 3;

  static engine::Scene* scene();
  static HelpScene* create();
  bool init() override;
  bool TouchBegan(engine::Touch* touch) override;
  void KeyBackClicked() override;

  // Null until the scroll has unrolled.
  engine::ScrollView* pages() const { return pages_; }

 private:
  HelpScene() = default;

  void ShowPages();
  void GoBack(engine::Ref* sender);

  engine::ProgressTimer* unroll_ = nullptr;
  engine::Sprite* roller_ = nullptr;
  engine::ScrollView* pages_ = nullptr;
  bool leaving_ = false;
};
