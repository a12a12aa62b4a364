/*
 * Shows the purchase question and reacts to its outcome. ShowWithMode resets whatever an earlier
 * question left running, then drops the panel in; the buttons pass to the handlers of QueryLayer,
 * and the result arrives as a notification in OnPayResult. A success hides the panel and runs two
 * timed actions, one showing the success picture and one hiding the whole dialog. The panel moves
 * by a relative distance, so each drop must begin from the parked position.
 */
#include "upgrade/upgradedialog.h"

#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "shell/notificationnames.h"
#include "util/menuutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

constexpr int kSuccessTag = 1;
constexpr int kHideTag = 2;
const engine::Point kOkPos(290, -36);

}  // namespace

UpgradeDialog* UpgradeDialog::create() {
  return engine::InitAndAutorelease(new UpgradeDialog());
}

engine::Point UpgradeDialog::parked_position() const {
  return engine::Point(400 * WindowUtil::scale_x, 775 * WindowUtil::scale_y);
}

bool UpgradeDialog::init() {
  if (!QueryLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
  panel_ = SpriteUtil::GetSprite("setup/dg_bg.png");
  panel_->set_scale(WindowUtil::button_scale);
  panel_->set_position(parked_position());
  AddChild(panel_);
  text_label_ = engine::LabelTTF::create("", "font/fzzzh.ttf", 22);
  text_label_->set_horizontal_alignment(engine::TextAlignment::kCenter);
  text_label_->set_position(220, 115);
  text_label_->set_rotation(5);
  panel_->AddChild(text_label_, 1);
  engine::Sprite* lock = SpriteUtil::GetSprite("upgrade/lock.png");
  lock->set_position(210, 0);
  panel_->AddChild(lock);
  engine::MenuItemSprite* ok = MenuUtil::GetItem("ls/surenormal.png", "ls/sureselect.png", 1.0f,
                                                 [this](engine::Ref* s) { SureConsume(s); });
  // Panel coordinates: buttons, text and lock are children of the panel, so they move and scale
  // with it.
  ok->set_position(kOkPos);
  engine::MenuItemSprite* no = MenuUtil::GetItem("upgrade/no.png", "upgrade/no_b.png", 1.0f,
                                                 [this](engine::Ref* s) { CancelConsume(s); });
  no->set_position(kOkPos.x - 168, -20);
  engine::Menu* menu = engine::Menu::create({ok, no});
  menu->set_position(engine::Point());
  panel_->AddChild(menu, 2);
  // GetMenus hands this list to the base class's interface.
  menus_.push_back(menu);
  success_text_ = SpriteUtil::GetSprite("upgrade/success_text.png");
  success_text_->set_scale(WindowUtil::button_scale);
  success_text_->set_position(WindowUtil::width / 2, WindowUtil::height / 2);
  success_text_->set_visible(false);
  AddChild(success_text_, 1);
  return true;
}

void UpgradeDialog::OnEnter() {
  QueryLayer::OnEnter();
  // Registered on entering and removed in OnExit, so the dialog hears results only while it is on
  // stage.
  engine::NotificationCenter::SharedInstance()->AddObserver(this, &UpgradeDialog::OnPayResult,
                                                            notify::kQueryPayResultName);
}

void UpgradeDialog::OnExit() {
  engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
  QueryLayer::OnExit();
}

void UpgradeDialog::Park() {
  // Stopping comes first, or a drop still under way would go on moving the panel away from its
  // parked place.
  panel_->StopAllActions();
  panel_->set_position(parked_position());
}

void UpgradeDialog::ShowWithMode(DialogMode mode, int cost, const std::string& text, bool) {
  mode_ = mode;
  // A plain message costs nothing, so OK on it has nothing to spend.
  diamond_cost_ = mode == kMessage ? 0 : cost;
  // A hide still waiting from the last purchase would otherwise close this new question up to 1.5
  // seconds later.
  StopActionByTag(kHideTag);
  success_text_->StopAllActions();
  success_text_->set_visible(false);
  Park();
  // A successful purchase hid the panel itself, so it needs showing again as well as the layer.
  panel_->set_visible(true);
  panel_->RunAction(
      engine::MoveBy::create(kDropSeconds, engine::Point(0, -400 * WindowUtil::scale_y)));
  text_label_->set_string(text);
  set_visible(true);
}

void UpgradeDialog::HideAllLayers() {
  QueryLayer::HideAllLayers();
  Park();
}

void UpgradeDialog::OnPayResult(uintptr_t object) {
  Park();
  // Only 1 counts as success; any other result merely parks the panel.
  if (object != 1 || mode_ == kMessage) return;
  panel_->set_visible(false);
  // The layer has to be visible for its child success_text_ to appear.
  set_visible(true);
  engine::Action* success = success_text_->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(1.0f), engine::Show::create()}));
  success->set_tag(kSuccessTag);
  // Both actions start together: the picture appears after 1.0 second and goes at 1.5, so it is
  // seen for half a second. This one runs on the dialog, which is why ShowWithMode stops it there
  // by tag.
  engine::Action* hide = RunAction(engine::Sequence::create(
      {engine::DelayTime::create(1.5f), engine::CallFunc::create([this] {
         success_text_->set_visible(false);
         HideAllLayers();
       })}));
  hide->set_tag(kHideTag);
}
