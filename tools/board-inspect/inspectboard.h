#pragma once

#include <string>

#include "gamepage/proplayer/proplayer.h"

// A bare board for reproducing a seed: built the way a side builds it, with no effect handler,
// no witches, no opposing board and no locks. Its hooks do nothing.
class InspectBoard : public PropLayer {
 public:
  static InspectBoard* create(int seed);

  float GetScaleFactor() const override { return 1.0f; }
  void AddSkillValue(bool) override {}
  void AddHPValue(bool) override {}
  void RunHideAnimation() override {}
  void SubHPValue(bool) override {}
  void InitCenterPositions() override;
  void Combo(int) override {}

  // Six lines, rows 5 down to 0, of the kinds of columns 0 to 5 ("*" after a strong prop), then
  // the remembered swap: "swap x1 y1 x2 y2" or "swap none".
  std::string Describe() const;

 private:
  InspectBoard() = default;
};
