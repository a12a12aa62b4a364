/*
 * Runs the level map's root layer: counters, energy countdown, dialogs and the step from a chosen
 * level to the difficulty screen or a battle. The layout reader fills scroll_view_ and menu_
 * first, OnLayoutLoaded builds on them, and OnEnter subscribes to the notifications through which
 * choices and chest rewards reach this layer. The chosen level and the opened chest are not passed
 * as arguments but read from static data, so they must be set before the notification is posted.
 * leaving_ blocks a second way out of the map, and energy_covered_ keeps the countdown out of
 * sight without stopping it.
 */
#include "levelpage/clevelmainlayer.h"

#include <algorithm>
#include <climits>

#include "data/datamanager.h"
#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/touch.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/scrollview.h"
#include "engine/scene/sprite.h"
#include "gamepage/cawarddialog.h"
#include "gamepage/monsterinfolayer.h"
#include "levelpage/cleadlayer.h"
#include "levelpage/clevelchildlayer.h"
#include "levelpage/cmodalleadlayer.h"
#include "levelpage/energydisplay.h"
#include "levelpage/levelrules.h"
#include "levelpage/selectlayer.h"
#include "shell/mainpage.h"
#include "shell/notificationnames.h"
#include "shell/sceneflow.h"
#include "util/jniutil/jniutil.h"
#include "util/menuutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "witch/witchmanager.h"

using datamanager::CLevelData;
using levelrules::LevelKind;

namespace {

// Far below the z values of 2 and up used for counters, locks and dialogs, so the strip is drawn
// behind them.
constexpr int kScrollViewZ = -10010;
constexpr int kMenuTouchLayerPriority = -127;
constexpr int kLeadLayerZ = INT_MAX;
const engine::Point kDialogPos(200, 180);
constexpr char kSelectSound[] = "music/menuselect.ogg";

}  // namespace

CLevelMainLayer* CLevelMainLayer::create() {
  return engine::InitAndAutorelease(new CLevelMainLayer());
}

bool CLevelMainLayer::init() {
  return engine::Layer::init();
}

bool CLevelMainLayer::AssignLayoutMember(const std::string& name, engine::Node* node) {
  if (name == "LevelScrollView") {
    scroll_view_ = dynamic_cast<engine::ScrollView*>(node);
    // A node of the wrong type leaves the member null and is only logged. The name still counts as
    // handled, so later code has to test scroll_view_ and menu_ before using them.
    if (!scroll_view_) {
      engine::Log(engine::LogPriority::kError, "%s function:%s line:%d",
                  "levelpage/LevelMainLayer", "AssignLayoutMember", 217);
    }
    return true;
  }
  if (name == "Menu") {
    menu_ = dynamic_cast<engine::Menu*>(node);
    if (!menu_) {
      engine::Log(engine::LogPriority::kError, "%s function:%s line:%d",
                  "levelpage/LevelMainLayer", "AssignLayoutMember", 218);
    }
    return true;
  }
  return false;
}

engine::MenuItem::Callback CLevelMainLayer::ResolveMenuSelector(const std::string& name) {
  engine::Log(engine::LogPriority::kDebug, "___CLevelMainLayer selector %s", name.c_str());
  if (name == "OnWitchClick") return [this](engine::Ref* sender) { OnWitchClick(sender); };
  if (name == "OnGoBack") return [this](engine::Ref* sender) { OnGoBack(sender); };
  return nullptr;
}

// Null when there is no scroll view or its container is of another type, so callers test the
// result.
CLevelChildLayer* CLevelMainLayer::child_layer() const {
  return scroll_view_ ? dynamic_cast<CLevelChildLayer*>(scroll_view_->container()) : nullptr;
}

void CLevelMainLayer::OnLayoutLoaded() {
  if (scroll_view_) {
    ReorderChild(scroll_view_, kScrollViewZ);
    // Centred on the opening level, but never beyond the ends of the strip.
    engine::Point offset(400 - CLevelData::m_sMaxLevelPos.x, 0);
    const engine::Point low = scroll_view_->min_container_offset();
    const engine::Point high = scroll_view_->max_container_offset();
    // With a marker at x 1000 the wanted offset is -600; if the lowest allowed offset is -500, the
    // strip stops at -500. The upper limit is applied last and wins if the two ever cross.
    offset.x = std::min(std::max(offset.x, low.x), high.x);
    scroll_view_->set_content_offset(offset, false);
  }
  if (menu_) {
    upgrade_item_ = MenuUtil::GetItem("ls/skill_up_n.png", "ls/skill_up_s.png", 1.0f,
                                      [this](engine::Ref* sender) { OnUpgradeSkill(sender); });
    // Anchored at its top centre, so the item hangs down from whatever position it is given.
    upgrade_item_->set_anchor_point(engine::Point(0.5f, 1));
    upgrade_item_->set_visible(false);
    menu_->AddChild(upgrade_item_);
  }
  // These coordinates serve only when the layout has no energy item; ShowStarCoinEnergy falls back
  // to the same ones, which keeps the time and the counter together.
  engine::Point energy_pos(730, 450);
  if (engine::Node* energy = menu_ ? menu_->GetChildByTag(kEnergyItemTag) : nullptr) {
    energy_pos = energy->position();
  }
  time_ = energydisplay::TimeDisplay::Add(this, energy_pos);
  for (engine::Sprite*& lock : lock_icons_) {
    lock = SpriteUtil::GetSprite("ls/iconlock.png");
    lock->set_visible(false);
    AddChild(lock, 3);
  }
  const int entered = datamanager::GetEnterGameTimes();
  if (entered == 0) {
    // On the first visit the hint carries a tag, and that tag is what TouchBegan and
    // CloseUnlockDialog look for to keep the menu off. The hint of the second visit has no tag and
    // so does not block the menu.
    AddChild(CLeadLayer::create(), kLeadLayerZ, kLeadLayerTag);
    if (menu_) menu_->set_enabled(false);
    if (scroll_view_) scroll_view_->set_touch_enabled(false);
  } else if (entered == 1) {
    AddChild(CModalLeadLayer::create(), kLeadLayerZ);
  }
}

void CLevelMainLayer::OnEnter() {
  engine::Layer::OnEnter();
  util::jniutil::CppCallJavaMethod(6, "i", datamanager::GetEnterGameTimes() <= 1 ? "4" : "0");
  MusicUtil::set_is_should_replay_music(true);
  MusicUtil::PlayBackgroundMusic("music/maintheme.ogg", true);
  auto* center = engine::NotificationCenter::SharedInstance();
  // Subscribed on each entry and dropped in OnExit, so entering again does not register a handler
  // twice.
  center->AddObserver(this, &CLevelMainLayer::ToDifficultySelect, notify::kToDifficultySelectName);
  center->AddObserver(this, &CLevelMainLayer::ToMonsterInfoLayer, notify::kToMonsterInfoLayer);
  center->AddObserver(this, &CLevelMainLayer::ShowAwardDialog, notify::kShowAwardDialogName);
  center->AddObserver(this, &CLevelMainLayer::RefreshDiamonds, notify::kDiamondChangeName);
  center->AddObserver(this, &CLevelMainLayer::SetMenuEnabled,
                      notify::kSetLevelMainLayerMenuEnabled);
  center->AddObserver(this, &CLevelMainLayer::ShowEnergyAgain, notify::kSetControlButtonTouchable);
  set_touch_priority(kMenuTouchLayerPriority);
  set_swallows_touches(true);
  set_touch_enabled(true);
  if (scroll_view_) scroll_view_->set_delegate(this);
  ShowWtichIconState();
  ShowStarCoinEnergy();
  // Below the maximum, energy earned meanwhile is credited first and the counters are then drawn a
  // second time with the new amount. The one-second tick starts only if units are still being
  // counted, and the IsScheduled test avoids a second schedule on re-entry.
  if (datamanager::GetEnergyNum() < datamanager::kMaxEnergy) {
    const bool counting = datamanager::CreditEnergy();
    ShowStarCoinEnergy();
    if (counting) {
      if (!energy_covered_) time_.Show();
      if (!IsScheduled(&CLevelMainLayer::UpdateRemainTime)) {
        Schedule(&CLevelMainLayer::UpdateRemainTime, 1.0f);
      }
    }
  }
  // -1 means that no witch is waiting to be celebrated.
  const int witch = datamanager::GetUnlockWitch();
  if (witch != -1) CelebrateWitch(witch);
}

void CLevelMainLayer::OnExit() {
  engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
  // The scroll view holds this layer as its delegate, so the link is cut while the layer is off
  // stage.
  if (scroll_view_) scroll_view_->set_delegate(nullptr);
  engine::Layer::OnExit();
}

void CLevelMainLayer::ShowStarCoinEnergy() {
  // The three labels are created together on the first call, so diamond_label_ stands for all of
  // them. Later calls only change the texts; the positions are not read again.
  if (!diamond_label_) {
    engine::Point diamond_pos(580, 450);
    engine::Point energy_pos(730, 450);
    if (menu_) {
      if (engine::Node* item = menu_->GetChildByTag(kDiamondItemTag)) diamond_pos = item->position();
      if (engine::Node* item = menu_->GetChildByTag(kEnergyItemTag)) energy_pos = item->position();
    }
    diamond_label_ = energydisplay::Counter("0");
    diamond_label_->set_position(diamond_pos + engine::Point(0, -3));
    AddChild(diamond_label_, 2);
    energy_label_ = energydisplay::Counter("0");
    energy_label_->set_position(energy_pos + engine::Point(0, -3));
    AddChild(energy_label_, 2);
    star_label_ = energydisplay::Counter("0;0");
    if (engine::Node* anchor = GetChildByTag(kStarAnchorTag)) {
      star_label_->set_position(anchor->position());
    }
    AddChild(star_label_, 2);
  }
  diamond_label_->set_string(util::Format("%d", datamanager::CoinManager::GetCoinNum()));
  // A count below zero is shown as 0.
  energy_label_->set_string(util::Format("%d", std::max(0, datamanager::GetEnergyNum())));
  // Stars owned, then stars needed for the next witch: 12 owned with 20 needed reads "12;20".
  star_label_->set_string(
      util::Format("%d;%d", datamanager::GetTotalStars(),
                   levelrules::NextWitchStars(datamanager::GetMaxUnlockLevel())));
}

// Also ends the tick, unlike SetEnergyShown, which only hides the display while the count goes on.
void CLevelMainLayer::HideTime() {
  time_.Hide();
  Unschedule(&CLevelMainLayer::UpdateRemainTime);
}

// The tick may add a unit, so the counters are redrawn every second. While the energy is covered
// the count continues but the time stays hidden.
void CLevelMainLayer::UpdateRemainTime(float) {
  const bool counting = datamanager::TickEnergyCountdown();
  ShowStarCoinEnergy();
  if (!counting) {
    HideTime();
  } else if (!energy_covered_) {
    time_.Show();
  }
}

// Watches touches without claiming them: it returns false on every path. Each touch sets the
// menu's state anew from whether the tagged hint is present, and a touch outside an open dialog
// closes it. Dialogs are children of this layer, so the point is converted to its space before the
// comparison.
bool CLevelMainLayer::TouchBegan(engine::Touch* touch) {
  const bool hint_shown = GetChildByTag(kLeadLayerTag) != nullptr;
  if (menu_ && !leaving_) menu_->set_enabled(!hint_shown);
  const engine::Point point = touch->location();
  if (engine::Node* award = award_dialog()) {
    if (!award->bounding_box().ContainsPoint(ConvertToNodeSpace(point))) CloseAwardDialog();
  }
  if (engine::Node* message = unlock_dialog()) {
    if (!message->bounding_box().ContainsPoint(ConvertToNodeSpace(point))) CloseUnlockDialog();
  }
  return false;
}

void CLevelMainLayer::CloseAwardDialog() {
  engine::Node* award = award_dialog();
  if (!award) return;
  // Removed before the notifications go out, so a handler that asks for award_dialog() no longer
  // finds it. With no dialog open, nothing is posted.
  award->RemoveFromParent();
  auto* center = engine::NotificationCenter::SharedInstance();
  center->PostNotification(notify::kProcessAfterAwardName);
  center->PostNotification(notify::kSetControlButtonTouchable);
}

void CLevelMainLayer::CloseUnlockDialog() {
  engine::Node* message = unlock_dialog();
  if (!message) return;
  message->RemoveFromParent();
  if (menu_ && !leaving_ && !GetChildByTag(kLeadLayerTag)) menu_->set_enabled(true);
  engine::NotificationCenter::SharedInstance()->PostNotification(
      notify::kSetControlButtonTouchable);
}

void CLevelMainLayer::OnGoBack(engine::Ref*) {
  if (leaving_) return;
  // Set before the dialogs are closed: closing posts notifications and may enable the menu, and
  // the flag makes the handlers here hold back.
  leaving_ = true;
  MusicUtil::PlayEffectMusic(kSelectSound);
  CloseAwardDialog();
  CloseUnlockDialog();
  if (menu_) menu_->set_enabled(false);
  // Has to follow the closing calls, whose notifications make the level buttons touchable again.
  if (CLevelChildLayer* strip = child_layer()) strip->SetButtonsTouchable(false);
  engine::Director::SharedInstance()->ReplaceScene(MainPage::scene());
}

void CLevelMainLayer::ToDifficultySelect(uintptr_t) {
  if (leaving_) return;
  CLevelChildLayer* strip = child_layer();
  // Without energy the choice ends here, and the buttons come back so that the player can choose
  // again.
  if (!levelrules::HasEnergy()) {
    if (strip) strip->SetButtonsTouchable(true);
    return;
  }
  CloseAwardDialog();
  CloseUnlockDialog();
  // Choosing a level ends the first-visit hint, so the menu and scrolling it had switched off are
  // turned on again.
  if (GetChildByTag(kLeadLayerTag)) RemoveChildByTag(kLeadLayerTag);
  if (menu_) menu_->set_enabled(true);
  if (scroll_view_) scroll_view_->set_touch_enabled(true);
  const int level = CLevelData::m_snCurSelectLevel;
  const int witch = datamanager::GetCurrentSelectWitch();
  if (levelrules::KindOf(level) == LevelKind::kWitch) {
    // A witch level skips the difficulty screen and goes straight to battle. With leaving_ set
    // before the unit is spent, a repeated notification returns at the top and cannot spend
    // another.
    leaving_ = true;
    if (menu_) menu_->set_enabled(false);
    if (strip) strip->SetButtonsTouchable(false);
    datamanager::SpendEnergyUnit();
    sceneflow::OpenBattle(witch, level, 0);
    return;
  }
  // A repeated choice must not stack a second difficulty screen.
  if (GetChildByTag(kSelectLayerTag)) return;
  if (strip) strip->SetButtonsTouchable(false);
  SelectLayer* select = SelectLayer::create(SelectLayer::SelectingInfo(
      WitchManager::SharedInstance()->GetWitch(witch), level, datamanager::GetLevelStars(level),
      true));
  if (!select) return;
  AddChild(select, kSelectLayerZ, kSelectLayerTag);
  // The difficulty screen shows the energy at its own place; the map's stays out of sight.
  SetEnergyShown(false);
}

void CLevelMainLayer::SetEnergyShown(bool shown) {
  energy_covered_ = !shown;
  if (engine::Node* item = menu_ ? menu_->GetChildByTag(kEnergyItemTag) : nullptr) {
    item->set_visible(shown);
  }
  if (energy_label_) energy_label_->set_visible(shown);
  // Time is shown only while the tick is scheduled; at full energy there is nothing to count down,
  // so uncovering brings back the counter alone.
  if (shown && IsScheduled(&CLevelMainLayer::UpdateRemainTime)) {
    time_.Show();
  } else {
    time_.Hide();
  }
}

void CLevelMainLayer::ShowEnergyAgain(uintptr_t) {
  // The same notification is posted when the award and unlock dialogs close, so the energy returns
  // only once the difficulty screen is really gone.
  if (energy_covered_ && !GetChildByTag(kSelectLayerTag)) SetEnergyShown(true);
}

void CLevelMainLayer::ToMonsterInfoLayer(uintptr_t) {
  if (leaving_ || GetChildByTag(kMonsterInfoTag)) return;
  const int monster = levelrules::MonsterOf(CLevelData::m_snCurSelectLevel);
  MonsterInfoLayer* intro = MonsterInfoLayer::create(monster);
  if (!intro) {
    // A monster the roster does not know has nothing to introduce.
    ToDifficultySelect(0);
    return;
  }
  AddChild(intro, kMonsterInfoZ, kMonsterInfoTag);
}

void CLevelMainLayer::ShowAwardDialog(uintptr_t) {
  ShowStarCoinEnergy();
  // A chest may have filled the energy, in which case the countdown has to stop.
  if (datamanager::GetEnergyNum() >= datamanager::kMaxEnergy) HideTime();
  // An older dialog is replaced directly rather than through CloseAwardDialog, so the after-award
  // notifications are not posted while a new reward is about to show.
  if (engine::Node* old = award_dialog()) old->RemoveFromParent();
  CAwardDialog* dialog = CAwardDialog::create(CLevelChildLayer::award_info);
  if (!dialog) return;
  dialog->set_position(kDialogPos);
  AddChild(dialog, kSelectLayerZ, kAwardDialogTag);
}

void CLevelMainLayer::RefreshDiamonds(uintptr_t) {
  // OnEnter subscribes before it creates the labels, so a change can arrive when there is no label
  // yet.
  if (diamond_label_) {
    diamond_label_->set_string(util::Format("%d", datamanager::CoinManager::GetCoinNum()));
  }
}

void CLevelMainLayer::SetMenuEnabled(uintptr_t) {
  // Ignored once the map is being left, so a late notification cannot wake the menu during the
  // scene change.
  if (menu_ && !leaving_) menu_->set_enabled(true);
}
