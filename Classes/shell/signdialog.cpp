/*
 * Drops a panel of five day buttons in from above, pays the reward for the current day and then
 * takes itself away. init places the panel out of sight with its menu disabled, OnEnter slides it
 * down, and EnableMenu opens it to presses once it has arrived. A valid press in PressDay disables
 * the menu again, adds the coins and starts two timed sequences, one moving the panel out and one
 * fading and removing the dialog. Both slides use SlideDistance, so the way out mirrors the way
 * in.
 */
#include "shell/signdialog.h"

#include <cstdio>
#include <functional>

#include "data/datamanager.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/sprite.h"
#include "util/encodeutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

constexpr int kDays = 5;
constexpr float kFadeSeconds = 0.25f;
constexpr float kSlideSeconds = 0.4f;
// The panel's title band is its top edge, so the panel comes to rest just below the top of the
// screen, not above it.
constexpr float kRestTop = -8;
const char kGainedText[] = "X Diamonds gained to\n\nupgrade your character.";

// Day 1 is the top row at 322 and each later day lies 67 lower, which puts day 5 at 54.
float DayY(int day) {
  return 322.0f - 67.0f * static_cast<float>(day - 1);
}

}  // namespace

SignDialog* SignDialog::create() {
  return engine::InitAndAutorelease(new SignDialog());
}

bool SignDialog::init() {
  if (!ModalDialog::init(engine::Color4B(0, 0, 0, 0))) return false;
  sign_index_ = datamanager::SignManager::sign_index();
  // Anything outside 1 to 5 counts as day 1, which keeps the index sign_index_ - 1 within
  // kRewards.
  if (sign_index_ < 1 || sign_index_ > kDays) sign_index_ = 1;

  background_ = SpriteUtil::GetSprite("sign/bg.png");
  background_->set_scale(WindowUtil::scale_y);
  background_->set_anchor_point(engine::Point(0.5f, 1));
  // The anchor is the top edge. On a screen 480 high at scale 1, a panel 400 high starts with its
  // top at 872 and slides down to 472.
  background_->set_position(398 * WindowUtil::scale_x,
                            WindowUtil::height + kRestTop * WindowUtil::scale_y + SlideDistance());
  AddChild(background_);

  days_ = engine::Node::create();
  background_->AddChild(days_);
  using std::placeholders::_1;
  std::vector<engine::MenuItem*> buttons;
  for (int day = 1; day <= kDays; ++day) {
    char name[32];
    std::snprintf(name, sizeof name, "sign/day%d.png", day);
    engine::Sprite* plate = SpriteUtil::GetSprite(name);
    plate->set_position(198, DayY(day));
    days_->AddChild(plate);
    if (day != sign_index_) {
      engine::Sprite* shade = SpriteUtil::GetSprite("sign/shade.png");
      shade->set_position(198, DayY(day));
      days_->AddChild(shade);
    }
    // With sign_index_ 3, days 1 and 2 show getted, day 3 get, day 4 tomorrow and day 5 unget.
    const char* normal = day < sign_index_        ? "sign/getted.png"
                         : day == sign_index_     ? "sign/get.png"
                         : day == sign_index_ + 1 ? "sign/tomorrow.png"
                                                  : "sign/unget.png";
    engine::MenuItem* button =
        engine::MenuItemImage::create(normal, day == sign_index_ ? "sign/get_b.png" : "",
                                      std::bind(&SignDialog::PressDay, this, _1));
    // Tags count from 0 and days from 1, hence the sign_index_ - 1 in PressDay.
    button->set_tag(day - 1);
    button->set_position(386, DayY(day));
    buttons.push_back(button);
  }
  menu_ = engine::Menu::create(buttons);
  menu_->set_enabled(false);
  background_->AddChild(menu_);
  menus_.push_back(menu_);
  return true;
}

// Uses scale_y because the panel is scaled by it in both directions; background_ must exist before
// this is called.
float SignDialog::SlideDistance() const {
  return background_->content_size().height * WindowUtil::scale_y;
}

void SignDialog::OnEnter() {
  ModalDialog::OnEnter();
  RunAction(engine::FadeTo::create(kFadeSeconds, 127));
  background_->RunAction(engine::Sequence::create(
      {engine::MoveBy::create(kSlideSeconds, engine::Point(0, -SlideDistance())),
       engine::CallFunc::create(std::bind(&SignDialog::EnableMenu, this))}));
}

void SignDialog::EnableMenu() {
  menu_->set_enabled(true);
}

void SignDialog::PressDay(engine::Ref* sender) {
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  // Buttons of other days only make the click sound. On day 3 the tag 2 passes, and kRewards[2]
  // pays 300.
  if (static_cast<engine::Node*>(sender)->tag() != sign_index_ - 1) return;
  // The reward is paid once: the buttons stay dead while the dialog leaves, and the days make
  // way for the message.
  menu_->set_enabled(false);
  menu_->set_visible(false);
  days_->set_visible(false);
  const int reward = kRewards[sign_index_ - 1];
  datamanager::CoinManager::AddCoinNum(reward);

  engine::LabelTTF* gained = engine::LabelTTF::create(
      EncodeUtil::ConvertInfoStr(kGainedText, {reward}), "font/fzzzh.ttf", 28);
  gained->set_position(240, 190);
  background_->AddChild(gained);

  background_->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(kLeaveDelay),
       engine::MoveBy::create(kSlideSeconds, engine::Point(0, SlideDistance()))}));
  // Timed to follow the panel, which leaves between 1.7 and 2.1 s: the backdrop fades from 2.1 s
  // and the dialog is removed at about 2.35 s. kRemoveDelay equals kLeaveDelay plus kSlideSeconds,
  // so a change to either needs a matching change there.
  RunAction(engine::Sequence::create({engine::DelayTime::create(kRemoveDelay),
                                      engine::FadeTo::create(kFadeSeconds, 0),
                                      engine::RemoveSelf::create()}));
}
