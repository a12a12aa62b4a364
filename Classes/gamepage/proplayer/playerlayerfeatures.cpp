// The player's diamonds, the hint ("rapid elimination"), the sand bar and the combo with the
// anger attack.
#include <cstdio>
#include <string>

#include "data/config.h"
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/playerlayer.h"
#include "gamepage/proplayer/prop.h"
#include "shell/notificationnames.h"
#include "witch/witch.h"

namespace {

// A strong removal counts four times: at level type 2 a plain one gains 3 thirds, one diamond, and
// a strong one 12 thirds, four diamonds.
constexpr int kStrongCoinFactor = 4;
constexpr int kHintDiamonds = PlayerLayer::kHintThirds / 3;
constexpr float kTipSwapDelay = 0.2f;
// From an empty bar, 50 props reach kSandFull if no decay comes in between.
constexpr float kSandPerProp = 2.0f;
constexpr float kSandDecay = 0.2f;
constexpr float kSandHold = 1.0f;
constexpr float kSandDrain = 0.8f;
constexpr int kAngerCombo = 4;

}  // namespace

void PlayerLayer::ShowCoins() {
  coin_label_->set_string(std::to_string(coin_thirds_ / 3));
}

// Only whole diamonds reach the store; leftover thirds stay in coin_thirds_. With 6 stored, 20
// thirds change nothing, while 21 make 7 and add one.
void PlayerLayer::RefreshCoinNum() {
  const int whole = coin_thirds_ / 3;
  const int change = whole - stored_coins_;
  if (change > 0) datamanager::CoinManager::AddCoinNum(change);
  if (change < 0) datamanager::CoinManager::SubCoinNum(-change);
  stored_coins_ = whole;
}

void PlayerLayer::AddCoin(uintptr_t object) {
  const int gain = (info_.level_type + 1) * (object ? kStrongCoinFactor : 1);
  coin_thirds_ += gain;
  gained_thirds_ += gain;
  ShowCoins();
  RefreshCoinNum();
  if (coin_thirds_ >= kHintThirds && !tip_pending_) tip_item_->set_enabled(true);
}

// The argument carries the address of the caller's Point, which is filled in before this returns;
// zero is ignored.
void PlayerLayer::GetCoinPosition(uintptr_t object) {
  if (object) *reinterpret_cast<engine::Point*>(object) = coin_icon_->position();
}

bool PlayerLayer::SubCoin() {
  if (coin_thirds_ < kHintThirds) {
    engine::Log(engine::LogPriority::kError, "%s function:%s line:%d",
                "gamepage/proplayer/playerlayer", "SubCoin", 679);
    return false;
  }
  coin_thirds_ -= kHintThirds;
  ShowCoins();
  RefreshCoinNum();
  return true;
}

void PlayerLayer::UpdateTipItem() {
  // Agrees with SubCoin at the boundary: 59 thirds divide to 19 and disable the button, 60 give 20
  // and enable it.
  tip_item_->set_enabled(coin_thirds_ / 3 >= kHintDiamonds);
}

void PlayerLayer::beginTip() {
  const bool second = datamanager::FirstGameManager::IsSecondStart();
  if (second) set_touch_able(true);
  // SubCoin must stay last in this chain, since it takes the price as soon as it is reached.
  if (touch_able() && !is_end_game() && !tip_pending_ && SubCoin()) {
    tip_paid_ = true;
    tip_item_->set_enabled(false);
    ScheduleOnce(&PlayerLayer::DoHelp, 0);
  }
  if (second) {
    engine::NotificationCenter::SharedInstance()->PostNotification(
        notify::kDeleteSecondGuideLayer);
  }
}

void PlayerLayer::DoHelp(float) {
  if (is_end_game()) {
    CancelTip();
    return;
  }
  if (!IsHasResult()) {
    // No move to play: the hint costs nothing.
    CancelTip();
    return;
  }
  // The two cells are read only once IsHasResult has reported a move.
  const Cell from = tip_from();
  const Cell to = tip_to();
  help_sprite_->set_position((Prop::GetCenterPosition(from.first, from.second) +
                              Prop::GetCenterPosition(to.first, to.second)) /
                             2);
  help_sprite_->set_visible(false);
  // The board waits for the hint's swap and takes no touch of its own meanwhile.
  tip_pending_ = true;
  set_touch_able(false);
  Unschedule(&PlayerLayer::SwapAfterTip);
  ScheduleOnce(&PlayerLayer::SwapAfterTip, kTipSwapDelay);
}

void PlayerLayer::SwapAfterTip(float) {
  const Cell from = tip_from();
  const Cell to = tip_to();
  // The board may have changed during the 0.2 second delay, so the move is checked again; an unset
  // cell is ruled out before IsMovable sees it.
  if (is_end_game() || from.first == kNotSet || !IsMovable(from) || !IsMovable(to)) {
    CancelTip();
    return;
  }
  // Both flags are cleared before the swap, because a StopTip during it would otherwise cancel the
  // hint and refund a move being played.
  tip_pending_ = false;
  tip_paid_ = false;
  DoSwap(from.first, from.second, to.first, to.second);
}

void PlayerLayer::CancelTip() {
  // Must be read before the unscheduling below, which would hide a DoHelp still waiting.
  const bool was_pending = tip_pending_ || IsScheduled(&PlayerLayer::DoHelp);
  Unschedule(&PlayerLayer::DoHelp);
  Unschedule(&PlayerLayer::SwapAfterTip);
  help_sprite_->set_visible(false);
  tip_pending_ = false;
  // tip_paid_ limits the refund to one per payment. The thirds return to coin_thirds_ but not to
  // gained_thirds_, as they were not earned.
  if (tip_paid_) {
    coin_thirds_ += kHintThirds;
    ShowCoins();
    RefreshCoinNum();
    tip_paid_ = false;
  }
  if (was_pending && is_settled() && !is_end_game()) set_touch_able(true);
  UpdateTipItem();
}

void PlayerLayer::StopTip() {
  // A hint waits in two stages: for DoHelp, when only the schedule shows it, and then for
  // SwapAfterTip, when tip_pending_ is set.
  if (tip_pending_ || IsScheduled(&PlayerLayer::DoHelp)) {
    CancelTip();
    return;
  }
  help_sprite_->set_visible(false);
}

void PlayerLayer::ReadyForSwap() {
  StopTip();
  UpdateTipItem();
}

void PlayerLayer::AddSandProg(int n) {
  // While the full bar holds and drains, further removals add nothing.
  if (!sand_accept_) return;
  sand_value_ += kSandPerProp * static_cast<float>(n);
  set_removed_num(0);
  ShowSand();
  // The value may overshoot, as when 98 plus three props gives 104; ShowSand caps only the
  // picture.
  if (sand_value_ < kSandFull) return;
  sand_accept_ = false;
  SetAllPropStrong();
  RunAction(engine::Sequence::create(
      {engine::DelayTime::create(kSandHold), engine::CallFunc::create([this] {
         // The second pass also marks props that came onto the board during the hold.
         SetAllPropStrong();
         ScrollDownSandProg();
       })}));
}

void PlayerLayer::ShowSand() {
  sand_prog_->set_percentage(sand_value_ < kSandFull ? sand_value_ : kSandFull);
}

void PlayerLayer::SetAllPropStrong() {
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) prop_at(x, y)->set_is_strong(true);
  }
}

void PlayerLayer::ScrollDownSandProg() {
  sand_prog_->StopAllActions();
  // The bar accepts sand again only when the drain ends, so stopping this action early also drops
  // the SetSandAccept call.
  sand_prog_->RunAction(engine::Sequence::create(
      {engine::ProgressFromTo::create(kSandDrain, kSandFull, 0),
       engine::CallFunc::create([this] { SetSandAccept(); })}));
}

void PlayerLayer::SetSandAccept() {
  sand_value_ = 0;
  sand_accept_ = true;
}

void PlayerLayer::RunSandDown(float seconds) {
  sand_prog_->StopAllActions();
  sand_prog_->RunAction(engine::ProgressFromTo::create(seconds, sand_prog_->percentage(), 0));
}

void PlayerLayer::SubSandProg(float) {
  if (!sand_accept_ || sand_value_ <= 0) return;
  sand_value_ -= kSandDecay;
  if (sand_value_ < 0) sand_value_ = 0;
  ShowSand();
}

void PlayerLayer::Combo(int n) {
  if (!datamanager::FirstGameManager::IsFirstStart() && !is_end_game()) {
    combo_sprite_->set_visible(true);
    combo_label_->set_visible(true);
  }
  combo_label_->set_string(std::to_string(n));
  // Tests for exactly four, so a combo growing to five does not attack again.
  if (n != kAngerCombo || is_end_game()) return;
  // With nothing stored the key reads as true, and the guide is then requested in place of the
  // attack.
  if (ReaderWriter::LoadBooleanFromXML(datamanager::kIsComboGuideKey, true)) {
    engine::NotificationCenter::SharedInstance()->PostNotification(notify::kAddComboGuideLayer);
    return;
  }
  set_combo_enabled(false);
  ShakeWoodRect();
  CastAngerAttack();
}

void PlayerLayer::CastAngerAttack() {
  if (is_end_game() || !info_.witch) return;
  info_.witch->UseComboSkill();
}

void PlayerLayer::HideCombo() {
  combo_sprite_->set_visible(false);
  combo_label_->set_visible(false);
}

void PlayerLayer::setComboVisible(float) {
  // While touch is off, the display stays up and combos are not enabled again.
  if (!touch_able()) return;
  HideCombo();
  set_combo_enabled(true);
}
