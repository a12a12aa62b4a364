#pragma once

#include "engine/scene/layer.h"

namespace engine {
class LabelAtlas;
class ProgressTimer;
class Scene;
}  // namespace engine

// The loading screen, the first scene of a start: it sets up the process-wide services, then
// preloads every sound effect, both background tracks and every frame list, one item a frame,
// while a magic-circle gauge fills; then the main menu takes its place.
class SplashLayer : public engine::Layer {
 public:
  // The gauge counts in tenths of a percent, so forty steps of 1.1 read exactly 44.
  static constexpr int kEffectStepTenths = 11;
  static constexpr int kTrackStepTenths = 20;
  static constexpr int kListStepTenths = 20;
  static constexpr int kFullTenths = 1000;

  static engine::Scene* scene();
  static SplashLayer* create();
  bool init() override;

  // The gauge's value in tenths of a percent.
  int gauge_tenths() const { return gauge_tenths_; }
  engine::ProgressTimer* gauge() const { return gauge_; }
  engine::LabelAtlas* percent_label() const { return percent_label_; }

 private:
  SplashLayer() = default;

  void BuildScreen(float dt);
  void StartLoading(float dt);
  void LoadEffect(float dt);
  void LoadTrack(float dt);
  void LoadFrameList(float dt);
  void ShowGauge();

  engine::ProgressTimer* gauge_ = nullptr;
  engine::LabelAtlas* percent_label_ = nullptr;
  int gauge_tenths_ = 0;
  size_t effect_index_ = 0;
  size_t track_index_ = 0;
  size_t list_index_ = 0;
};
