#ifndef COVEN_GAMEPAGE_PLAYERSKILLLAYER_H_
#define COVEN_GAMEPAGE_PLAYERSKILLLAYER_H_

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

#endif  // COVEN_GAMEPAGE_PLAYERSKILLLAYER_H_
