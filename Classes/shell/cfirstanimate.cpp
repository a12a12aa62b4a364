/*
 * Runs the opening story on timelines fixed at construction: init places seven panels, gives each
 * its own actions, then builds an arrow that appears after the last panel has settled. The arrow's
 * visibility is the one sign that the story is over, and TouchBegan reads just that. The arrow and
 * a touch anywhere both end in GoOn, which lets only the first call through. The music starts in
 * OnEnter, when the layer is shown, and GoOn stops it again.
 */
#include "shell/cfirstanimate.h"

#include <cstdio>
#include <functional>

#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "shell/sceneflow.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

using engine::FiniteTimeAction;

constexpr float kFrame15 = 1.0f / 15;
constexpr float kFrame30 = 1.0f / 30;
const char kArrowName[] = "mainpage/firstanimate/arrow.png";

// Pops in at 1.2 times bs, then beats `beats` times between bs and 1.2 times bs.
FiniteTimeAction* PopIn(int beats, float bs) {
  // One beat is three steps of 1/15 s, so 0.2 s; with 4 beats the whole pop takes 1/6 + 1/15 + 0.8
  // + 1/30, about 1.07 s. A beat ends at 1.2 times bs, so the closing 1/30 s step is what brings
  // the picture back to bs.
  FiniteTimeAction* beat = engine::Sequence::create({engine::ScaleTo::create(kFrame15, bs),
                                                     engine::DelayTime::create(kFrame15),
                                                     engine::ScaleTo::create(kFrame15, 1.2f * bs)});
  return engine::Sequence::create(
      {engine::Spawn::create(
           {engine::FadeIn::create(1.0f / 6), engine::ScaleTo::create(1.0f / 6, 1.2f * bs)}),
       engine::DelayTime::create(kFrame15), engine::Repeat::create(beat, beats),
       engine::ScaleTo::create(kFrame30, bs)});
}

}  // namespace

engine::Scene* CFirstAnimate::scene() {
  return sceneflow::SceneWith(create());
}

CFirstAnimate* CFirstAnimate::create() {
  return engine::InitAndAutorelease(new CFirstAnimate());
}

bool CFirstAnimate::init() {
  if (!engine::Layer::init()) return false;
  BuildPanels();
  BuildArrow();
  set_touch_priority(-1);
  set_touch_enabled(true);
  return true;
}

void CFirstAnimate::BuildPanels() {
  const float w = WindowUtil::width;
  const float h = WindowUtil::height;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  // Resting places, already scaled to the screen. On an 800 wide screen with sx at 1 the two
  // centre panels come to 400 - 8 = 392.
  const engine::Point targets[kPanelCount] = {{142 * sx, h / 2},       {240 * sx, 350 * sy},
                                              {w / 2 - 8 * sx, h / 2}, {w / 2 - 8 * sx, 100 * sy},
                                              {470 * sx, 190 * sy},    {650 * sx, h / 2},
                                              {660 * sx, 430 * sy}};
  for (int i = 0; i < kPanelCount; ++i) {
    char name[48];
    std::snprintf(name, sizeof name, "mainpage/firstanimate/%d.png", i + 1);
    targets_[i] = targets[i];
    panels_[i] = SpriteUtil::GetSprite(name);
    panels_[i]->set_scale(sx, sy);
    panels_[i]->set_position(targets_[i]);
    panels_[i]->set_visible(false);
    AddChild(panels_[i]);
  }
  const engine::Point off_right(800 * sx, 0);
  // Calling this moves the panel off to the right at once, not when its action starts; the panel
  // is still hidden then, so the jump is not seen.
  const auto slide_in = [&](int i, float delay) {
    panels_[i]->set_position(targets_[i] + off_right);
    return engine::Sequence::create({engine::DelayTime::create(delay), engine::Show::create(),
                                     engine::MoveTo::create(0.5f, targets_[i])});
  };

  panels_[0]->set_position(targets_[0] + off_right);
  panels_[0]->set_visible(true);
  panels_[0]->RunAction(engine::MoveTo::create(0.5f, targets_[0]));
  // Opacity 0 matters because Show comes before the fade: without it the panel could flash up at
  // full strength.
  panels_[1]->set_opacity(0);
  panels_[1]->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(1.1f), engine::Show::create(), engine::FadeIn::create(0.4f)}));
  // A round moves 15 * sx left and the same back, so the panel ends on its target. The four rounds
  // start 3 s in (2 s wait, 0.5 s slide, 0.5 s rest) and take 4 * 4/30 s, about 0.53 s.
  FiniteTimeAction* shake =
      engine::Sequence::create({engine::MoveBy::create(kFrame30, engine::Point(-15 * sx, 0)),
                                engine::DelayTime::create(kFrame30),
                                engine::MoveBy::create(kFrame30, engine::Point(15 * sx, 0)),
                                engine::DelayTime::create(kFrame30)});
  panels_[2]->RunAction(engine::Sequence::create(
      {slide_in(2, 2), engine::DelayTime::create(0.5f), engine::Repeat::create(shake, 4)}));
  for (int i : {3, 4}) {
    // Replaces the sx, sy scale set above: PopIn scales both axes alike and grows these two from
    // 0.4 to 1.2 times bs.
    panels_[i]->set_scale(0.4f * bs);
    panels_[i]->set_opacity(0);
    panels_[i]->RunAction(engine::Sequence::create(
        {engine::DelayTime::create(3.1f), engine::Show::create(), PopIn(4, bs)}));
  }
  panels_[5]->RunAction(slide_in(5, 4));
  panels_[6]->set_position(targets_[6] + engine::Point(300 * sx, 0));
  panels_[6]->set_opacity(0);
  // The last step carries the panel past its target and leaves it there: it rests at (660 + 25) *
  // sx, while target(6) still gives 660 * sx.
  panels_[6]->RunAction(
      engine::Sequence::create({engine::DelayTime::create(4.9f), engine::Show::create(),
                                engine::Spawn::create({engine::MoveTo::create(0.5f, targets_[6]),
                                                       engine::FadeIn::create(0.5f)}),
                                engine::MoveBy::create(kFrame15, engine::Point(25 * sx, 0))}));
}

void CFirstAnimate::BuildArrow() {
  const float bs = WindowUtil::button_scale;
  engine::Sprite* normal = SpriteUtil::GetSprite(kArrowName);
  // The pressed arrow is the same picture, a little smaller, kept centred on the button.
  engine::Node* pressed = engine::Node::create();
  pressed->set_content_size(normal->content_size());
  engine::Sprite* smaller = SpriteUtil::GetSprite(kArrowName);
  smaller->set_scale(0.8f);
  smaller->set_position(normal->content_size().width / 2, normal->content_size().height / 2);
  pressed->AddChild(smaller);
  arrow_ = engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref*) { GoOn(); });
  arrow_->set_position(740 * WindowUtil::scale_x, 50 * WindowUtil::scale_y);
  arrow_->set_scale(bs);
  arrow_->set_visible(false);
  arrow_->set_opacity(0);
  AddChild(engine::Menu::create({arrow_}));

  const float nudge = 7 * WindowUtil::scale_x;
  engine::MenuItem* arrow = arrow_;
  // The rocking never ends, so a callback starts it after the fade instead of it being a step of
  // the sequence. The captured arrow is the same node that runs that sequence.
  const auto rock = [arrow, nudge] {
    arrow->RunAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(1.0f / 6, engine::Point(nudge, 0)),
                                  engine::MoveBy::create(1.0f / 6, engine::Point(-nudge, 0))})));
  };
  arrow_->RunAction(
      engine::Sequence::create({engine::DelayTime::create(kArrowDelay), engine::Show::create(),
                                engine::FadeIn::create(0.3f), engine::CallFunc::create(rock)}));
}

void CFirstAnimate::OnEnter() {
  engine::Layer::OnEnter();
  MusicUtil::StopBackgroundMusic();
  MusicUtil::PlayBackgroundMusic("music/firstanimate.mp3", true);
}

bool CFirstAnimate::TouchBegan(engine::Touch* touch) {
  (void)touch;
  // The arrow becomes visible 6 s in, at the start of its fade; earlier touches are taken but do
  // nothing.
  if (arrow_->visible()) GoOn();
  return true;
}

void CFirstAnimate::GoOn() {
  // The arrow's callback and TouchBegan both lead here; without this flag two calls would open the
  // map twice.
  if (leaving_) return;
  leaving_ = true;
  set_touch_enabled(false);
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  MusicUtil::StopBackgroundMusic();
  sceneflow::OpenLevelMap();
}
