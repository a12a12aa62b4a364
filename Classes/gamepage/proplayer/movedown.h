#pragma once

#include "engine/action/moveto.h"

namespace engine {
class Sprite;
}

// The fall of a new prop into its cell: a straight move to the target over the duration. It is
// made from the picture's origin in the prop texture and the board background it falls onto.
class MoveDown : public engine::MoveTo {
 public:
  static MoveDown* create(const engine::Point& original_pos, engine::Sprite* board_bg,
                          float duration, const engine::Point& target);
  MoveDown* Clone() const override;

  const engine::Point& original_pos() const { return original_pos_; }
  engine::Sprite* board_bg() const { return board_bg_; }

 private:
  MoveDown() = default;

  engine::Point original_pos_;
  engine::Sprite* board_bg_ = nullptr;
};
