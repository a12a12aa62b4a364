/*
 * Builds a timed move that also carries a picture origin and a board background; Clone passes the
 * same four values to create, giving an action that starts anew.
 */
#include "gamepage/proplayer/movedown.h"

#include "engine/base/create.h"

MoveDown* MoveDown::create(const engine::Point& original_pos, engine::Sprite* board_bg,
                           float duration, const engine::Point& target) {
  MoveDown* action = new MoveDown();
  action->InitWithDuration(duration);
  action->end_ = target;
  action->original_pos_ = original_pos;
  action->board_bg_ = board_bg;
  return engine::Autoreleased(action);
}

MoveDown* MoveDown::Clone() const {
  return create(original_pos_, board_bg_, duration(), end_);
}
