/*
 * Shows the help pages in two stages. First a sheet unrolls while a roller moves in step with it;
 * the roller's action ends by calling ShowPages, which replaces both with a horizontal scroll view
 * and a back button. The back key is enabled from the start, while the button exists only once the
 * pages are up. Both go through GoBack, which lets one call through and returns to the main page.
 */
#include "shell/helpscene.h"

#include <cstdio>
#include <functional>

#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/core/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scrollview.h"
#include "engine/scene/sprite.h"
#include "shell/mainpage.h"
#include "shell/sceneflow.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

// Left edges in design units, 857 apart. The content is 2612 wide, leaving 2612 - 1714 = 898 for
// the last page.
constexpr float kPageX[HelpScene::kPageCount] = {0, 857, 1714};

}  // namespace

engine::Scene* HelpScene::scene() {
  return sceneflow::SceneWith(create());
}

HelpScene* HelpScene::create() {
  return engine::InitAndAutorelease(new HelpScene());
}

bool HelpScene::init() {
  if (!engine::Layer::init()) return false;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;

  engine::Sprite* background = engine::Sprite::create("game_bg.png");
  background->set_position(WindowUtil::width / 2, WindowUtil::height / 2);
  background->set_scale(sx, sy);
  AddChild(background);

  // The first page is uncovered from its right end, where the roller starts, so the roller
  // rides on the edge of the paper as it rolls to the left.
  unroll_ = engine::ProgressTimer::create(SpriteUtil::GetSprite("mainpage/helpbg0.png"));
  unroll_->set_type(engine::ProgressTimer::Type::kBar);
  unroll_->set_midpoint(engine::Point(1, 0.5f));
  unroll_->set_bar_change_rate(engine::Point(1, 0));
  unroll_->set_anchor_point(engine::Point(0, 0));
  unroll_->set_position(45 * sx, 40 * sy);
  unroll_->set_scale(sx, sy);
  AddChild(unroll_);
  // Begins with 6.8 percent uncovered and lasts as long as the roller's 800 * sx move below;
  // different durations would part the roller from the paper's edge.
  unroll_->RunAction(engine::ProgressFromTo::create(kUnrollSeconds, 6.8f, 100));

  roller_ = SpriteUtil::GetSprite("mainpage/juan.png");
  roller_->set_anchor_point(engine::Point(1, 0));
  roller_->set_position(890 * sx, 17 * sy);
  roller_->set_scale(sx, sy);
  AddChild(roller_);
  roller_->RunAction(engine::Sequence::create(
      {engine::MoveTo::create(kUnrollSeconds, engine::Point(90 * sx, 17 * sy)),
       engine::CallFunc::create(std::bind(&HelpScene::ShowPages, this))}));

  set_touch_priority(1);
  set_touch_enabled(true);
  set_keypad_enabled(true);
  return true;
}

void HelpScene::ShowPages() {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  unroll_->RemoveFromParent();
  roller_->RemoveFromParent();

  engine::Node* content = engine::Node::create();
  content->set_content_size(engine::Size(2612 * sx, 480 * sy));
  for (int i = 0; i < kPageCount; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "mainpage/helpbg%d.png", i);
    engine::Sprite* page = SpriteUtil::GetSprite(name);
    page->set_anchor_point(engine::Point(0, 0));
    // Page 0 lands on (45, 40) in scaled units, where the unrolled sheet was: 45 + 0 across with
    // the scroll view's own offset, 0 + 40 up. It is also the same picture, so the swap should not
    // show.
    page->set_position(kPageX[i] * sx, 40 * sy);
    page->set_scale(sx, sy);
    content->AddChild(page);
  }
  pages_ = engine::ScrollView::create(engine::Size(800 * sx, 440 * sy), content);
  pages_->set_direction(engine::ScrollView::Direction::kHorizontal);
  // The first page stays where the scroll unrolled it.
  pages_->set_position(45 * sx, 0);
  AddChild(pages_);

  engine::MenuItem* back =
      engine::MenuItemImage::create("ls/gobacknormal.png", "ls/gobackselect.png",
                                    std::bind(&HelpScene::GoBack, this, std::placeholders::_1));
  back->set_position(765 * sx, 449 * sy);
  back->set_scale(WindowUtil::button_scale);
  AddChild(engine::Menu::create({back}));
}

bool HelpScene::TouchBegan(engine::Touch* touch) {
  (void)touch;
  // Takes the touch without acting on it.
  return true;
}

void HelpScene::KeyBackClicked() {
  GoBack(nullptr);
}

void HelpScene::GoBack(engine::Ref* sender) {
  (void)sender;
  // Key and button, or two quick presses, would otherwise each replace the scene.
  if (leaving_) return;
  leaving_ = true;
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  // Set before MainPage::scene() builds the next page, so the flag is already down by then.
  MusicUtil::set_is_should_replay_music(false);
  engine::Director::SharedInstance()->ReplaceScene(MainPage::scene());
}
