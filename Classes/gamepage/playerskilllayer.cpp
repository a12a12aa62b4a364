/*
 * Adapts the shared skill banner to the player: init moves the witch and book sprites once the
 * base has been set up, and ShowWithWitch starts the slide only if the base accepted the skill.
 */
#include "gamepage/playerskilllayer.h"

#include "engine/base/create.h"
#include "engine/scene/sprite.h"
#include "util/windowutil.h"

PlayerSkillLayer* PlayerSkillLayer::create() {
  return engine::InitAndAutorelease(new PlayerSkillLayer());
}

bool PlayerSkillLayer::init() {
  if (!BigSkillLayer::init()) return false;
  witch_sprite()->set_position(100 * WindowUtil::scale_x, 240 * WindowUtil::scale_y);
  book_sprite()->set_position(340 * WindowUtil::scale_x, 210 * WindowUtil::scale_y);
  return true;
}

bool PlayerSkillLayer::ShowWithWitch(int witch, int skill, int level) {
  if (!BigSkillLayer::ShowWithWitch(witch, skill, level)) return false;
  Slide(1);
  return true;
}
