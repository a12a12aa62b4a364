/*
 * Builds a yes/no dialog holding three questions at the same spot and shows the one that fits its
 * mode. A number from the caller passes CheckedMode on its way into create or setFrontButton; the
 * resulting front_button_ decides both the visible label and what ClickButton does. Exit mode acts
 * directly, ending the application or removing the dialog, while the two battle modes answer by
 * notification and leave the work to whoever listens.
 */
#include "shell/exitdialog.h"

#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "shell/notificationnames.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

const engine::Color4B kDialogColour(0, 0, 0, 147);
constexpr float kFontSize = 30;
constexpr const char kFont[] = "font/fzzzh.ttf";
// Places on the background picture, in its own units. The picture rests with its upper part
// beyond the top of the screen, so everything sits in its lower 250 units: the clasp over the
// question, the buttons hanging from the lower edge as on the settings dialog, "no" 168 left of
// "yes" and 16 higher.
const engine::Point kQuestionPos(230, 135);
const engine::Point kYesPos(318, -2);
// Comes to (150, 14). Keep it below kYesPos: constants in one file are initialised in order, and
// this one reads the other.
const engine::Point kNoPos(kYesPos.x - 168, kYesPos.y + 16);
const engine::Point kClaspPos(230, 210);
// Mode 0 drops in from above.
constexpr float kDropStartY = 775;
constexpr float kRestY = 375;
constexpr float kDropSeconds = 0.2f;

engine::MenuItemSprite* MakeButton(const char* normal, const char* selected, int tag,
                                   const engine::Point& pos, engine::MenuItem::Callback callback) {
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(
      SpriteUtil::GetSprite(normal), SpriteUtil::GetSprite(selected), std::move(callback));
  item->set_tag(tag);
  item->set_position(pos);
  return item;
}

engine::LabelTTF* MakeQuestion(const char* text) {
  engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, kFontSize);
  label->set_position(kQuestionPos);
  return label;
}

}  // namespace

ExitDialog* ExitDialog::create(int mode) {
  return engine::InitAndAutorelease(new ExitDialog(), CheckedMode(mode));
}

// Lets 0 to 2 through; -1 or 3 becomes kExitGame. The range check makes the cast valid, and
// setFrontButton relies on it to have exactly one of the three questions showing.
ExitDialog::FrontButton ExitDialog::CheckedMode(int mode) {
  if (mode < kExitGame || mode > kRestart) {
    engine::Log(engine::LogPriority::kWarn, "___ExitDialog: no front-button mode %d, exit taken",
                mode);
    return kExitGame;
  }
  return static_cast<FrontButton>(mode);
}

bool ExitDialog::init(FrontButton mode) {
  if (!ModalDialog::init(kDialogColour)) return false;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;

  background_ = SpriteUtil::GetSprite("setup/dg_bg.png");
  background_->set_scale(WindowUtil::button_scale);
  AddChild(background_, 0, kBackgroundTag);

  engine::Sprite* clasp = SpriteUtil::GetSprite("upgrade/lock.png");
  clasp->set_position(kClaspPos);
  background_->AddChild(clasp);

  exit_label_ = MakeQuestion("Exit?");
  background_->AddChild(exit_label_);
  // These two are not kept in members; setFrontButton finds them by tag and uses the result
  // unchecked, so both must stay children of the background under these tags.
  background_->AddChild(MakeQuestion("Back to map?"), 0, kBackToMapLabelTag);
  background_->AddChild(MakeQuestion("Restart?"), 0, kRestartLabelTag);

  auto click = [this](engine::Ref* sender) { ClickButton(sender); };
  engine::Menu* menu = engine::Menu::create(
      {MakeButton("upgrade/yes.png", "upgrade/yes_b.png", kYesTag, kYesPos, click),
       MakeButton("upgrade/no.png", "upgrade/no_b.png", kNoTag, kNoPos, click)});
  menu->set_position(engine::Point());
  background_->AddChild(menu);
  menus_.push_back(menu);

  // Needs all three labels in place, as it sets the visibility of each.
  setFrontButton(mode);
  // The drop is a move by (375 - 775) * sy, that is 400 * sy down in 0.2 s. It belongs to creation
  // only: a later setFrontButton changes the question without moving the picture.
  if (mode == kExitGame) {
    background_->set_position(400 * sx, kDropStartY * sy);
    background_->RunAction(
        engine::MoveBy::create(kDropSeconds, engine::Point(0, (kRestY - kDropStartY) * sy)));
  } else {
    background_->set_position(400 * sx, kRestY * sy);
  }
  return true;
}

void ExitDialog::setFrontButton(int mode) {
  front_button_ = CheckedMode(mode);
  exit_label_->set_visible(front_button_ == kExitGame);
  background_->GetChildByTag(kBackToMapLabelTag)->set_visible(front_button_ == kBackToMap);
  background_->GetChildByTag(kRestartLabelTag)->set_visible(front_button_ == kRestart);
}

void ExitDialog::ClickButton(engine::Ref* sender) {
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  // The cast holds because the senders are the two items from MakeButton; any tag but kYesTag
  // counts as no.
  const bool yes = static_cast<engine::Node*>(sender)->tag() == kYesTag;
  engine::NotificationCenter* centre = engine::NotificationCenter::SharedInstance();
  if (front_button_ == kExitGame) {
    if (yes) {
      engine::Director::SharedInstance()->End();
    } else {
      // This can destroy the dialog, so nothing after it may touch a member.
      RemoveFromParent();
    }
    return;
  }
  if (yes) {
    centre->PostNotification(front_button_ == kBackToMap ? notify::kBacktoManiMenu
                                                         : notify::kRestart);
  } else {
    // The pause menu keeps this dialog for its next question.
    set_visible(false);
    centre->PostNotification(notify::kEnablePauseMneu);
  }
}
