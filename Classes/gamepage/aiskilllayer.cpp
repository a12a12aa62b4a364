/*
 * Sets the opponent's banner nearer the right edge and plays it with direction -1: the layer
 * starts 520 scaled units to the right, moves left into view and goes back.
 */
#include "gamepage/aiskilllayer.h"

#include "engine/base/create.h"
#include "engine/scene/sprite.h"
#include "util/windowutil.h"

AISkillLayer* AISkillLayer::create() {
  return engine::InitAndAutorelease(new AISkillLayer());
}

bool AISkillLayer::init() {
  if (!BigSkillLayer::init()) return false;
  witch_sprite()->set_position(660 * WindowUtil::scale_x, 240 * WindowUtil::scale_y);
  book_sprite()->set_position(430 * WindowUtil::scale_x, 210 * WindowUtil::scale_y);
  return true;
}

bool AISkillLayer::ShowWithWitch(int witch, int skill, int level) {
  if (!BigSkillLayer::ShowWithWitch(witch, skill, level)) return false;
  Slide(-1);
  return true;
}
