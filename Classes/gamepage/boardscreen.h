#pragma once

#include "gamepage/proplayer/proplayer.h"

namespace engine {
class Scene;
}

// The game's first screen until the battle exists: one board built from a seed, as a side
// builds it, with no opponent, no witches and no effects. Its hooks do nothing.
class BoardScreen : public PropLayer {
 public:
  // A scene holding one board; loads the props' pictures it draws from.
  static engine::Scene* scene(int seed);
  static BoardScreen* create(int seed);

  float GetScaleFactor() const override { return 1.0f; }
  void AddSkillValue(bool) override {}
  void AddHPValue(bool) override {}
  void RunHideAnimation() override {}
  void SubHPValue(bool) override {}
  void InitCenterPositions() override;
  void Combo(int) override {}

 protected:
  BoardScreen() = default;
};
