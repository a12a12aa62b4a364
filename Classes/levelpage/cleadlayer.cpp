/*
 * Puts together a still page centred on (400, 240), on which only the arrow moves.
 */
#include "levelpage/cleadlayer.h"

#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/sprite.h"
#include "util/spriteutil.h"

CLeadLayer* CLeadLayer::create() {
  return engine::InitAndAutorelease(new CLeadLayer());
}

bool CLeadLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Sprite* page = SpriteUtil::GetSprite("ls/lead/bg.png");
  page->set_position(400, 240);
  // Goes in first, because children of equal order are drawn in the order they were added and the
  // page must lie behind the rest.
  AddChild(page);
  engine::Sprite* arrow = SpriteUtil::GetSprite("ls/lead/arrow.png");
  arrow->set_position(147, 310);
  AddChild(arrow);
  // The jump has no offset, so the arrow hops in place: four hops of height 10 in two seconds,
  // half a second each.
  arrow->RunAction(engine::RepeatForever::create(
      engine::JumpBy::create(2.0f, engine::Point(0, 0), 10, 4)));
  engine::Sprite* bar = SpriteUtil::GetSprite("ls/lead/bottombar.png");
  bar->set_position(400, 50);
  AddChild(bar);
  engine::Sprite* witch = SpriteUtil::GetSprite("allwitch/witch_0_laugh.png");
  witch->set_flip_x(true);
  witch->set_scale(0.85f);
  witch->set_position(637, 110);
  AddChild(witch);
  engine::LabelTTF* text = engine::LabelTTF::create("Click", "font/cctcyt.ttf", 22);
  text->set_horizontal_alignment(engine::TextAlignment::kLeft);
  text->set_position(290, 55);
  AddChild(text);
  return true;
}
