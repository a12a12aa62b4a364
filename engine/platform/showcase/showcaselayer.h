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

 private:
  ShowcaseLayer() = default;
  void AddStillSprites();
  void AddMovingSprites();
  Sprite* AddSprite(int tag, float x, float y);

  Node* stage_ = nullptr;
  int menu_taps_ = 0;
};

}  // namespace engine
