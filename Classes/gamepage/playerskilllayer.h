#pragma once

#include "gamepage/bigskilllayer.h"

// The player's skill banner: it slides in from the left edge.
class PlayerSkillLayer : public BigSkillLayer {
 public:
  static PlayerSkillLayer* create();
  bool init() override;
  bool ShowWithWitch(int witch, int skill, int level) override;

 private:
  PlayerSkillLayer() = default;
};
