/*
 * Plays the closing story from timelines laid down in init: each picture is put at its starting
 * point and given one action or sequence whose delays set its turn, so no code steps the story
 * along. Touches stay off until the scheduled EnableTouches, and the first one after that opens
 * the level map. The sound belongs to OnEnter, so building the layer is silent.
 */
#include "shell/cendanimate.h"

#include <initializer_list>
#include <vector>

#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "shell/sceneflow.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

using engine::FiniteTimeAction;

engine::Sprite* Picture(engine::Node* parent, const char* name, float x, float y, bool hidden) {
  engine::Sprite* picture = SpriteUtil::GetSprite(name);
  picture->set_position(x, y);
  picture->set_visible(!hidden);
  parent->AddChild(picture);
  return picture;
}

// Shown after `delay`, fading in while growing to 1.2 times bs, then the given beats.
FiniteTimeAction* PopIn(float delay, float bs, std::initializer_list<float> beats) {
  // The last beat sets the final size, since no later step rescales; with no beats the picture
  // would stay at 1.2 times bs. With delay 1 and beats 1, 1.2, 1 it appears at 1 s, first peaks at
  // about 1.17 s and rests at bs from about 1.37 s.
  std::vector<FiniteTimeAction*> steps = {
      engine::DelayTime::create(delay), engine::Show::create(),
      engine::Spawn::create(
          {engine::FadeIn::create(1.0f / 6), engine::ScaleTo::create(1.0f / 6, 1.2f * bs)})};
  for (float beat : beats) steps.push_back(engine::ScaleTo::create(1.0f / 15, beat * bs));
  return engine::Sequence::create(steps);
}

}  // namespace

engine::Scene* CEndAnimate::scene() {
  return sceneflow::SceneWith(create());
}

CEndAnimate* CEndAnimate::create() {
  return engine::InitAndAutorelease(new CEndAnimate());
}

bool CEndAnimate::init() {
  if (!engine::Layer::init()) return false;
  const float h = WindowUtil::height;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;

  engine::Sprite* hero = Picture(this, "gamepage/end/sp1.png", 1128 * sy, h / 2, false);
  hero->set_scale(sx, sy);
  hero->RunAction(engine::MoveTo::create(0.5f, engine::Point(218 * sx, h / 2)));

  engine::Sprite* gotcha = Picture(this, "gamepage/end/bitch.png", 235 * sx, 445 * sy, true);
  // The captions stay above both pictures, the second of which comes in later.
  ReorderChild(gotcha, 1);
  gotcha->set_scale(bs);
  gotcha->set_opacity(0);
  gotcha->RunAction(PopIn(1, bs, {1, 1.2f, 1}));

  engine::Sprite* foe = Picture(this, "gamepage/end/sp2.png", 1320 * sx, h / 2, true);
  foe->set_scale(sx, sy);
  // Starts 750 * sx to the right of its resting place and arrives 2.5 s in, before the second
  // caption at 3 s.
  foe->RunAction(
      engine::Sequence::create({engine::DelayTime::create(2), engine::Show::create(),
                                engine::MoveTo::create(0.5f, engine::Point(570 * sx, h / 2))}));

  engine::Sprite* waiting = Picture(this, "gamepage/end/waiting.png", 600 * sx, 247 * sy, true);
  ReorderChild(waiting, 1);
  waiting->set_scale(bs);
  waiting->set_opacity(0);
  waiting->RunAction(PopIn(3, bs, {1}));

  engine::Sprite* peace = Picture(this, "gamepage/end/peace.png", 658 * sx, 25 * sy, true);
  peace->set_scale(bs);
  peace->set_opacity(0);
  // Order 10001 puts this above the captions, which sit at 1.
  ReorderChild(peace, 10001);
  peace->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(3.5f), engine::Show::create(), engine::FadeIn::create(0.5f)}));

  set_touch_priority(-1);
  // The last picture is fully in at 3.5 + 0.5 = 4 s, a third of a second before touches count.
  ScheduleOnce(&CEndAnimate::EnableTouches, kTouchDelay);
  return true;
}

void CEndAnimate::OnEnter() {
  engine::Layer::OnEnter();
  MusicUtil::PlayEffectMusic("music/firstanimate.ogg");
}

void CEndAnimate::EnableTouches(float dt) {
  (void)dt;
  set_touch_enabled(true);
}

bool CEndAnimate::TouchBegan(engine::Touch* touch) {
  (void)touch;
  // Off before the map is opened, so a second touch during the change cannot open it again.
  set_touch_enabled(false);
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  sceneflow::OpenLevelMap();
  return true;
}
