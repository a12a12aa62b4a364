#pragma once

#include "gamepage/bigskilllayer.h"

// The opponent's skill banner: it slides in from the right edge.
class AISkillLayer : public BigSkillLayer {
 public:
  static AISkillLayer* create();
  bool init() override;
  bool ShowWithWitch(int witch, int skill, int level) override;

 private:
  AISkillLayer() = default;
};
