#pragma once

#include "engine/scene/layer.h"

namespace engine {

class Scene;
class Sprite;

// One screen with every kind of node the engine has, laid out on the 800x480 design screen and
// scaled to the frame: still sprites whose pixels prove transforms, tint, opacity and additive
// blending; a batch; moving sprites; labels; a menu with a toggle; a control button; both
// progress timers; particles; a scroll view. It uses only pictures drawn in memory.
// The back key ends the application.
class ShowcaseLayer : public Layer {
 public:
  // Tags of the nodes tests and scripts look for (children of the stage, tag kStage).
  enum Tag {
    kStage = 100,
    kPlainSprite,
    kTurnedSprite,
    kMirroredSprite,
    kStretchedSprite,
    kSkewParent,
    kTintedSprite,
    kFadedSprite,
    kAdditiveSprite,
    kBatch,
    kSpinner,
    kMenu,
    kMenuTapCount,
    kToggle,
    kButton,
    kRadialTimer,
    kBarTimer,
    kParticles,
    kScrollView,
    kTitle,
    kDigits,
  };

  static Scene* scene();
  static ShowcaseLayer* create();
  bool init() override;
  void KeyBackClicked() override;

  int menu_taps() const { return menu_taps_; }
  int button_presses() const { return button_presses_; }

  // The font of the labels: a free font from the system's font packages.
  static const char* const kFontFile;
  // Colours of the scroll view's four blocks, from the bottom of the content up.
  static constexpr Color4B kBlockColors[4] = {
      {60, 60, 200, 255}, {60, 180, 60, 255}, {200, 120, 40, 255}, {180, 40, 160, 255}};

 private:
  ShowcaseLayer() = default;
  void AddStillSprites();
  void AddMovingSprites();
  void AddLabels();
  void AddControls();
  void AddProgressTimers();
  void AddParticles();
  void AddScrollView();
  Sprite* AddSprite(int tag, float x, float y);

  Node* stage_ = nullptr;
  int menu_taps_ = 0;
  int button_presses_ = 0;
};

}  // namespace engine
