/*
 * Puts the title screen together and routes its buttons to the other screens. While init runs, the
 * scenery and the buttons are created with their entrance actions attached, but the menu is left
 * disabled. OnEnter starts the theme music and a one-shot timer, and AfterIntro ends the intro by
 * offering the sign-in dialog and enabling the menu. From then on the press handlers either
 * replace the scene, call the Java side or add a dialog as a tagged child. Those tags are the
 * record of what is open, so a dialog has to be added under its own tag.
 */
#include "shell/mainpage.h"

#include <climits>
#include <functional>
#include <vector>

#include "data/datamanager.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/core/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "shell/cfirstanimate.h"
#include "shell/exitdialog.h"
#include "shell/helpscene.h"
#include "shell/sceneflow.h"
#include "shell/setuplayer.h"
#include "shell/signdialog.h"
#include "util/animateutil.h"
#include "util/jniutil/analysisutil.h"
#include "util/jniutil/jniutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

const char kSelectSound[] = "music/menuselect.ogg";
// The four arrays below are read in parallel by DropIn, one entry per step. The steps last about
// 1.13 s, so with the 0.4 s delay before them the drop ends near 1.53 s, ahead of the 1.67 s at
// which the menu wakes.
const float kStepSeconds[4] = {0.2333333f, 0.2333333f, 0.3333333f, 0.3333333f};
// The last angle and the last entry of kStepRight are both 0, which leaves the node upright and
// back on its starting x.
const float kStepAngles[4] = {2.5f, -1.3f, 2, 0};
const float kStepRight[4] = {0, 0.3f, 0.25f, 0};
// Heights are in unscaled design units; DropIn multiplies them by scale_y. Each list dips below
// its final value and climbs back (223, 220.2, 222, 223), which makes the bounce.
const float kLinkUpYs[4] = {223, 220.2f, 222, 223};
const float kPlayYs[4] = {168, 165.2f, 167, 168};

engine::MenuItemImage* Item(const char* normal, const char* selected,
                            engine::MenuItem::Callback callback) {
  engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, callback);
  item->set_scale(WindowUtil::button_scale);
  return item;
}

}  // namespace

engine::Scene* MainPage::scene() {
  return sceneflow::SceneWith(create());
}

MainPage* MainPage::create() {
  return engine::InitAndAutorelease(new MainPage());
}

// The background goes in first because bg_front and the menu both sit at z 0, where the order of
// adding decides which is on top. The keypad is switched on here, so the back key already works
// while the menu is still asleep.
bool MainPage::init() {
  if (!engine::Layer::init()) return false;
  BuildBackground();
  BuildMenu();
  set_keypad_enabled(true);
  return true;
}

void MainPage::BuildBackground() {
  const float w = WindowUtil::width;
  const float h = WindowUtil::height;
  const float bs = WindowUtil::button_scale;

  const struct {
    const char* name;
    // The cloud (-100009) and the sunshine (-100008) are slotted between these two depths, so they
    // show behind the front picture and before the back one.
    int z;
  } backgrounds[] = {{"mainpage/bg_back.png", -100010}, {"mainpage/bg_front.png", 0}};
  for (const auto& background : backgrounds) {
    engine::Sprite* picture = SpriteUtil::GetSprite(background.name);
    picture->set_position(w / 2, h / 2);
    // Separate x and y scales stretch the picture over the whole screen, while the buttons use the
    // single button_scale and keep their proportions.
    picture->set_scale(WindowUtil::scale_x, WindowUtil::scale_y);
    AddChild(picture, background.z);
  }

  engine::Sprite* cloud = SpriteUtil::GetSprite("mainpage/cloud/cloud0.png");
  cloud->set_position(580 * WindowUtil::scale_x, 435 * WindowUtil::scale_y);
  cloud->set_scale(bs);
  AddChild(cloud, -100009);
  cloud->RunAction(engine::RepeatForever::create(engine::Animate::create(
      AnimateUtil::GetAnimationTemp("mainpage/cloud/cloud", 10, 0.08f, 0))));

  engine::Sprite* sunshine = SpriteUtil::GetSprite("mainpage/sunshine.png");
  sunshine->set_position(30, h - 10);
  AddChild(sunshine, -100008);
  // One full turn takes 12 s, or 30 degrees per second.
  sunshine->RunAction(engine::RepeatForever::create(engine::RotateBy::create(12, 360)));

  engine::Sprite* circle = SpriteUtil::GetSprite("mainpage/magic_circle.png");
  circle->set_position(w / 2, 0);
  circle->set_scale(bs);
  AddChild(circle);
  // A second copy of the circle lies on the still one and swells by a tenth while fading, once a
  // second. ScaleTo aims at an absolute size, so the zero-length step back to bs is needed:
  // without it the next round would start at 1.1 * bs and have nothing left to grow.
  engine::Sprite* pulse = SpriteUtil::GetSprite("mainpage/magic_circle.png");
  pulse->set_position(w / 2, 0);
  pulse->set_scale(bs);
  AddChild(pulse);
  pulse->RunAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(1, 1.1f * bs), engine::FadeOut::create(1)}),
       engine::Show::create(), engine::ScaleTo::create(0, bs)})));
}

void MainPage::BuildMenu() {
  const float w = WindowUtil::width;
  const float h = WindowUtil::height;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  using std::placeholders::_1;

  engine::Sprite* link_up = SpriteUtil::GetSprite("mainpage/link_up.png");
  link_up->set_position(w / 2, 320 * sy);
  link_up->set_scale(bs);
  // Hidden here because DropIn reveals the node itself after its delay; the play button is treated
  // the same way. Otherwise both would hang at their starting heights for 0.4 s.
  link_up->set_visible(false);
  AddChild(link_up);
  DropIn(link_up, kLinkUpYs);

  play_item_ = Item("mainpage/begin_game.png", "mainpage/begin_game_b.png",
                    std::bind(&MainPage::PressPlay, this, _1));
  play_item_->set_position(w / 2, 290 * sy);
  play_item_->set_visible(false);
  DropIn(play_item_, kPlayYs);

  about_item_ = Item("mainpage/about.png", "mainpage/about_b.png",
                     std::bind(&MainPage::PressAbout, this, _1));
  about_item_->set_position(340 * sx, 105 * sy);
  SwingIn(about_item_, 340, 82);
  help_item_ =
      Item("mainpage/help.png", "mainpage/help_b.png", std::bind(&MainPage::PressHelp, this, _1));
  help_item_->set_position(465 * sx, 105 * sy);
  SwingIn(help_item_, 458, 84);

  engine::Sprite* link_down = SpriteUtil::GetSprite("mainpage/link_down.png");
  link_down->set_position(w / 2 - 7 * sx, 145 * sy);
  AddChild(link_down);
  // SwingIn multiplies its target by scale_x, so the screen's middle is divided by it first. With
  // a width of 1600 and scale_x 2, 400 goes in and 800 comes out.
  SwingIn(link_down, w / 2 / sx, 117);

  // The three small buttons stand in a row from the top right corner, so each can be pressed.
  const float step = 64 * bs;
  engine::MenuItem* setup = Item("mainpage/setup.png", "mainpage/setup_b.png",
                                 std::bind(&MainPage::PressSetup, this, _1));
  // Counted from the right edge: with a width of 800 and all scales 1, setup stands at 620, more
  // at 684 and exit at 748.
  setup->set_position(w - 52 * sx - 2 * step, h - 25 * sy);
  engine::MenuItem* more = Item("mainpage/more_game.png", "mainpage/more_game_b.png",
                                std::bind(&MainPage::PressMoreGames, this, _1));
  more->set_position(w - 52 * sx - step, h - 25 * sy);
  engine::MenuItem* exit =
      Item("mainpage/exit.png", "mainpage/exit_b.png", std::bind(&MainPage::PressExit, this, _1));
  exit->set_position(w - 52 * sx, h - 25 * sy);

  menu_ = engine::Menu::create({play_item_, about_item_, help_item_, setup, more, exit});
  // Stays disabled through the entrance, since the buttons are still moving; AfterIntro enables
  // it.
  menu_->set_enabled(false);
  AddChild(menu_);

  engine::Sprite* logo = SpriteUtil::GetSprite("mainpage/logo.png");
  logo->set_position(w / 2, 310 * sy);
  logo->set_scale(1.64f * bs);
  logo->set_opacity(0);
  AddChild(logo, INT_MAX);
  // Shrinks from 1.64 times its size, then overshoots to 1.1 and settles. The three parts add up
  // to 0.4 s, the same as DropIn's delay, so the sign and the play button appear as the logo comes
  // to rest.
  logo->RunAction(engine::Sequence::create(
      {engine::Spawn::create(
           {engine::ScaleTo::create(0.2666667f, bs), engine::FadeIn::create(0.2666667f)}),
       engine::ScaleTo::create(0.0666667f, 1.1f * bs), engine::ScaleTo::create(0.0666667f, bs)}));
}

void MainPage::DropIn(engine::Node* node, const float ys[4]) {
  // Read once, before any action moves the node: the kStepRight entries are offsets from this x
  // and do not add up from step to step.
  const float x = node->position_x();
  std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(0.4f),
                                                  engine::Show::create()};
  for (int i = 0; i < 4; ++i) {
    // For the play button, whose steps start from 290 * scale_y, the second target is 0.3 units
    // right of x at height 165.2.
    const engine::Point to(x + kStepRight[i] * WindowUtil::scale_x, ys[i] * WindowUtil::scale_y);
    steps.push_back(
        engine::Spawn::create({engine::MoveTo::create(kStepSeconds[i], to),
                               engine::RotateTo::create(kStepSeconds[i], kStepAngles[i])}));
  }
  node->RunAction(engine::Sequence::create(steps));
}

// Lasts 1.1 s in all: 0.23 s of sliding, a 0.63 s pause while tilted, and 0.23 s to swing back.
// The tilt is relative and the return absolute, so the node ends at angle 0. The target is in
// design units, but the caller sets the starting position in screen units.
void MainPage::SwingIn(engine::Node* node, float target_x, float target_y) {
  node->set_scale(WindowUtil::button_scale);
  node->set_opacity(0);
  const engine::Point to(target_x * WindowUtil::scale_x, target_y * WindowUtil::scale_y);
  node->RunAction(engine::Sequence::create(
      {engine::Spawn::create({engine::FadeIn::create(kStepSeconds[0]),
                              engine::MoveTo::create(kStepSeconds[0], to),
                              engine::RotateBy::create(kStepSeconds[0], -3.7f)}),
       engine::DelayTime::create(0.6333333f), engine::RotateTo::create(kStepSeconds[0], 0)}));
}

void MainPage::OnEnter() {
  engine::Layer::OnEnter();
  util::jniutil::CppCallJavaMethod(6, "i", "0");
  // Asked before the replay flag is set again, so coming back from the help pages, which clear
  // it, leaves the theme playing where it was.
  MusicUtil::PlayBackgroundMusic("music/maintheme.ogg", true);
  MusicUtil::set_is_should_replay_music(true);
  // The timer is set on entry and not in init, so the wait counts from the moment the page is on
  // stage.
  ScheduleOnce(&MainPage::AfterIntro, kMenuDelay);
}

// An exit dialog can be open by now because the back key works during the intro. The test for it
// comes first, so in that case the sign-in manager is not asked at all. The menu is enabled on
// each path, even when no dialog could be created.
void MainPage::AfterIntro(float dt) {
  (void)dt;
  // Two modal dialogs would share touch priorities, so the sign-in waits for a later visit
  // while the exit dialog is open.
  if (!GetChildByTag(kExitDialogTag) && datamanager::SignManager::IsFirstTimeToday()) {
    SignDialog* dialog = SignDialog::create();
    if (dialog) AddChild(dialog, 0, kSignDialogTag);
  }
  menu_->set_enabled(true);
}

// Finds dialogs by tag among the children, so no flag has to be reset when one closes: a dialog
// that removes itself stops being found.
bool MainPage::HasDialog() const {
  return GetChildByTag(kSignDialogTag) || GetChildByTag(kExitDialogTag) ||
         GetChildByTag(kSetupDialogTag);
}

void MainPage::KeyBackClicked() {
  if (HasDialog()) return;
  ShowExitDialog();
}

// Does not look for an open dialog itself; both callers check HasDialog first, and a new caller
// has to do the same.
void MainPage::ShowExitDialog() {
  ExitDialog* dialog = ExitDialog::create(ExitDialog::kExitGame);
  if (dialog) AddChild(dialog, 1, kExitDialogTag);
}

// On a first start the opening animation replaces this scene, with the theme paused before it
// begins. The early return keeps OpenLevelMap from replacing the scene a second time.
void MainPage::PressPlay(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic(kSelectSound);
  if (datamanager::FirstGameManager::IsFirstStart()) {
    util::jniutil::CppCallJavaMethod(6, "i", "4");
    MusicUtil::PauseBackgroundMusic();
    engine::Director::SharedInstance()->ReplaceScene(CFirstAnimate::scene());
    return;
  }
  sceneflow::OpenLevelMap();
}

// Leaves the scene as it is and hands over to the Java side; PressMoreGames does the same with a
// different method number.
void MainPage::PressAbout(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic(kSelectSound);
  util::jniutil::CppCallJavaMethod(2, "", "");
}

void MainPage::PressMoreGames(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic(kSelectSound);
  util::jniutil::CppCallJavaMethod(1, "", "");
}

void MainPage::PressHelp(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic(kSelectSound);
  engine::Director::SharedInstance()->ReplaceScene(HelpScene::scene());
  util::analysisutil::AnalysisUtil::Note(1);
}

void MainPage::PressSetup(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic(kSelectSound);
  // The click has sounded by now, so a press refused because of an open dialog is still heard.
  if (HasDialog()) return;
  SetupLayer* dialog = SetupLayer::create();
  if (dialog) AddChild(dialog, 0, kSetupDialogTag);
}

void MainPage::PressExit(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic(kSelectSound);
  if (HasDialog()) return;
  ShowExitDialog();
}
