// The player's side: building it, touches, the opponent's hits on the player, the player's
// volleys and skills, pause and resume.
#include "gamepage/proplayer/playerlayer.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/config.h"
#include "data/datamanager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/touch.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/sprite.h"
#include "gamepage/gameconfig.h"
#include "gamepage/playerskilllayer.h"
#include "gamepage/proplayer/hurtdisplay.h"
#include "gamepage/proplayer/playerhandler.h"
#include "gamepage/proplayer/playerprogress.h"
#include "gamepage/proplayer/playersection.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/shaker.h"
#include "gamepage/proplayer/threesection.h"
#include "shell/notificationnames.h"
#include "util/animateutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"

namespace {

// The overlay, banner, coin and coin background depths order children of the battle scene.
// kCritFlashZ orders children of this layer, so it can't be compared with them.
constexpr int kOverlayZ = 10003;
constexpr int kBannerZ = 10004;
constexpr int kCoinZ = 10012;
constexpr int kCritFlashZ = 10002;
constexpr int kCoinBackgroundZ = -9998;
constexpr float kBoardLeft = 45;
constexpr float kBoardBottom = 20;
constexpr float kBannerSeconds = 0.4f;
constexpr float kDangerBelow = 0.25f;
constexpr float kDangerBlinkSeconds = 0.2f;
constexpr float kShakeScaleSeconds = 0.15f;
constexpr int kCritFrames = 9;
constexpr float kCritFrameSeconds = 0.0666667f;
constexpr int kHideFrames = 5;
constexpr float kHideFrameSeconds = 0.1333333f;
constexpr int kStrongMagicBonus = 50;
constexpr int kPercentRolls = 100;

// Indexed by prop kind. The null at 5 makes that kind silent, and ReadyPlayEffect checks for it
// before playing.
const char* const kEffectSounds[7] = {"music/cm/block_skill.ogg",   "music/cm/block_potion.ogg",
                                      "music/cm/block_coin.ogg",    "music/cm/block_attack.ogg",
                                      "music/cm/block_disturb.ogg", nullptr,
                                      "music/cm/block_key.ogg"};

// True for a distance of exactly one step: (2, 3) and (2, 4) are adjacent, while (2, 3) and (3, 4)
// are two steps apart, and a cell is not adjacent to itself.
bool Adjacent(const PropLayer::Cell& a, const PropLayer::Cell& b) {
  return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1;
}

}  // namespace

PlayerLayer* PlayerLayer::create(const PlayerLayerInfo& info) {
  PlayerLayer* layer = new PlayerLayer();
  if (!layer->init(info)) {
    delete layer;
    return nullptr;
  }
  layer->Autorelease();
  return layer;
}

// The base init must come first, because the code below takes the board node and the prop at (0,
// 0) from it.
bool PlayerLayer::init(const PlayerLayerInfo& info) {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  if (!PropLayer::init(
          PropLayerInfo(static_cast<int>(engine::Random::Next()), info.witch, info.oppo_witch))) {
    return false;
  }
  info_ = info;
  // Coins are counted in thirds: 20 stored coins become 60 here, and dividing by 3 gives 20 again.
  coin_thirds_ = 3 * datamanager::CoinManager::GetCoinNum();
  stored_coins_ = coin_thirds_ / 3;
  set_prop_handler(PlayerHandler::create(this));

  // Both markers end up two levels above the first prop's depth, so they are drawn over it.
  const int prop_z = prop_at(0, 0)->sprite()->z_order() + 1;
  select_indicator_ = SpriteUtil::GetSprite("gamepage/select.png");
  select_indicator_->set_visible(false);
  wood_rect()->AddChild(select_indicator_, prop_z + 1);
  help_sprite_ = SpriteUtil::GetSprite("gamepage/help.png");
  help_sprite_->set_visible(false);
  wood_rect()->AddChild(help_sprite_, prop_z + 1);

  engine::Sprite* sand_picture = engine::Sprite::create("gamepage/sand_bg.png");
  sand_prog_ = engine::ProgressTimer::create(sand_picture);
  sand_prog_->set_type(engine::ProgressTimer::Type::kBar);
  // With the midpoint at the bottom and change along y alone, the sand rises from the lower edge
  // as the percentage grows.
  sand_prog_->set_midpoint(engine::Point(0, 0));
  sand_prog_->set_bar_change_rate(engine::Point(0, 1));
  sand_prog_->set_position(engine::Point(272, 218));
  sand_prog_->set_percentage(0);
  wood_rect()->AddChild(sand_prog_, 0);
  if (datamanager::FirstGameManager::IsFirstStart()) sand_prog_->set_visible(false);

  tip_item_ =
      engine::MenuItemImage::create("prop/btn_tishi.png", "prop/btn_tishi2.png",
                                    "prop/btn_tishi2.png", [this](engine::Ref*) { beginTip(); });
  tip_item_->set_position(engine::Point(575 * sx, 130 * sy));
  tip_item_->set_scale(bs);
  tip_menu_ = engine::Menu::create({tip_item_});
  tip_menu_->set_position(engine::Point(0, 0));
  if (info_.parent) info_.parent->AddChild(tip_menu_, kOverlayZ);

  danger_sprite_ = engine::Sprite::create("gamepage/aaDanger.png");
  danger_sprite_->set_position(engine::Point(WindowUtil::width / 2, WindowUtil::height / 2));
  danger_sprite_->set_scale_x(sx);
  danger_sprite_->set_scale_y(sy);
  danger_sprite_->set_visible(false);
  AddChild(danger_sprite_);

  // Without a witch PassiveValue gives 0, and the bar is then built with a maximum of 0.
  const int max_hp = PassiveValue(3);
  ProgressLayer* bar = PlayerProgress::create(max_hp);
  AddChild(bar);
  if (datamanager::FirstGameManager::IsFirstStart()) {
    // In the first game the bar is put behind the board.
    bar->set_z_order(wood_rect()->z_order() - 1);
  }
  set_hp_progress(bar);

  ThreeSection* sections =
      PlayerSection::create(PlayerSection::PlayerSectionInfo(info_.parent, info_.witch));
  if (info_.parent) {
    info_.parent->AddChild(sections, PlayerSection::kZOrder);
  } else {
    AddChild(sections);
  }
  set_three_section(sections);

  wood_rect()->set_scale_x(sx);
  wood_rect()->set_scale_y(sy);
  wood_rect()->set_position(engine::Point(0, 0));

  engine::Sprite* coin_bg = SpriteUtil::GetSprite("ls/coinbg.png");
  coin_bg->set_anchor_point(engine::Point(0, 0.5f));
  coin_bg->set_position(engine::Point(529 * sx, 31 * sy));
  coin_bg->set_scale(bs);
  coin_icon_ = SpriteUtil::GetSprite("prop/2.png");
  coin_icon_->set_scale(bs * 0.7f);
  coin_icon_->set_position(coin_bg->position() + engine::Point(35 * sx, 0));
  coin_icon_->set_visible(false);
  if (info_.parent) {
    info_.parent->AddChild(coin_bg, kCoinBackgroundZ);
    info_.parent->AddChild(coin_icon_, kCoinZ);
  }

  // Knife and skill hits have separate labels at one spot, because a label refuses a new pop while
  // its last one runs; a skill figure can thus start during a knife figure.
  hurt_label_ = HurtDisplay::AddLabel(this, "font/numBar.png", 16, 27,
                                      engine::Point(110 * sx, 455 * sy - 27));
  skill_hurt_label_ = HurtDisplay::AddLabel(this, "font/numBar.png", 16, 27,
                                            engine::Point(110 * sx, 455 * sy - 27));
  hide_sprite_ = SpriteUtil::GetSprite("gamepage/hide/hide.png");
  hide_sprite_->set_position(engine::Point(140 * sx, 455 * sy - 27));
  hide_sprite_->set_scale(bs);
  hide_sprite_->set_visible(false);
  AddChild(hide_sprite_);

  combo_sprite_ = SpriteUtil::GetSprite("gamepage/combo.png");
  combo_sprite_->set_position(
      engine::Point(WindowUtil::width / 2 - 70 * sx, WindowUtil::height / 2));
  combo_sprite_->set_scale(bs);
  combo_sprite_->set_visible(false);
  AddChild(combo_sprite_);
  combo_label_ = engine::LabelAtlas::create("0", "font/combo_num.png", 70, 70, '0');
  combo_label_->set_position(
      engine::Point(WindowUtil::width / 2 + 10 * sx, WindowUtil::height / 2 - 35 * sy));
  combo_label_->set_scale(bs);
  combo_label_->set_visible(false);
  AddChild(combo_label_);

  coin_label_ = engine::LabelAtlas::create("0", "font/all_number.png", 22, 22, '0');
  coin_label_->set_anchor_point(engine::Point(0.5f, 0.5f));
  coin_label_->set_scale(bs);
  const int coins = coin_thirds_ / 3;
  // The label is anchored at its centre, so longer numbers are moved right to keep clear of the
  // icon: 999 coins give 108, 5000 give 112 and a million gives 117. The offset is chosen here
  // from the starting count.
  const float k = coins >= 1000000 ? 117 : (coins >= 1000 ? 112 : 108);
  coin_label_->set_position(coin_bg->position() + engine::Point(k * sx, -2 * sy));
  if (info_.parent) info_.parent->AddChild(coin_label_, kCoinZ);
  ShowCoins();
  UpdateTipItem();

  Prop::InitOriginalPosArr();
  set_touch_priority(0);
  set_swallows_touches(true);
  set_touch_enabled(true);
  // These two timers are removed in OnExit and put back in OnEnter, so a change of interval must
  // be made in both places.
  Schedule(&PlayerLayer::setComboVisible);
  Schedule(&PlayerLayer::SubSandProg, 0.05f);
  return true;
}

// The loops include kSize itself, so one column and one row beyond the board get centres too. Cell
// (0, 0) is centred half a cell in from the board's left and bottom edges.
void PlayerLayer::InitCenterPositions() {
  for (int x = 0; x <= kSize; ++x) {
    for (int y = 0; y <= kSize; ++y) {
      set_center_position(
          x, y,
          engine::Point((kBoardLeft + Prop::kCellWidth * (x + 0.5f)) * WindowUtil::scale_x,
                        (kBoardBottom + Prop::kCellHeight * (y + 0.5f)) * WindowUtil::scale_y));
    }
  }
}

// The index picks the passive skill: callers here take 0 for knife force, 1 for magic, 2 for
// healing and 3 for maximum health. Without a witch each of them is 0.
int PlayerLayer::PassiveValue(int i) const {
  const Witch* witch = info_.witch;
  return witch ? config::GetPassiveForceValue(witch->id(), i, witch->GetPassiveSkill(i)) : 0;
}

int PlayerLayer::KnifeForce() const {
  return PassiveValue(0);
}

void PlayerLayer::OnEnter() {
  PropLayer::OnEnter();
  auto* center = engine::NotificationCenter::SharedInstance();
  center->AddObserver(this, &PlayerLayer::GetCoinPosition, notify::kCoinPosition);
  center->AddObserver(this, &PlayerLayer::AddCoin, notify::kAddCoin);
  center->AddObserver(this, &PlayerLayer::UseActiveSkill, notify::kClickSection);
  center->AddObserver(this, &PlayerLayer::OnShake, notify::kShake);
  // Back from a pushed scene the timers return to their places.
  if (entered_ && !IsScheduled(&PlayerLayer::setComboVisible)) {
    Schedule(&PlayerLayer::setComboVisible);
    Schedule(&PlayerLayer::SubSandProg, 0.05f);
  }
  // init has already scheduled the timers for the first entry, so the branch above is meant for
  // later entries, after OnExit has removed them.
  entered_ = true;
}

void PlayerLayer::OnExit() {
  auto* center = engine::NotificationCenter::SharedInstance();
  center->RemoveAllObservers(this);
  Unschedule(&PlayerLayer::setComboVisible);
  Unschedule(&PlayerLayer::SubSandProg);
  StopTip();
  PropLayer::OnExit();
}

PropLayer::Cell PlayerLayer::CellAt(const engine::Point& point) {
  const float u =
      (point.x - kBoardLeft * WindowUtil::scale_x) / (Prop::kCellWidth * WindowUtil::scale_x);
  const float v =
      (point.y - kBoardBottom * WindowUtil::scale_y) / (Prop::kCellHeight * WindowUtil::scale_y);
  // The range is tested before the cast, which cuts toward zero: a u of -0.5 would otherwise
  // become column 0. The right and top edges lie outside, so a u equal to kSize gives no cell.
  if (u < 0 || u >= kSize || v < 0 || v >= kSize) return Cell(kNotSet, kNotSet);
  return Cell(static_cast<int>(u), static_cast<int>(v));
}

PropLayer::Cell PlayerLayer::DraggedCell(const Cell& selected, const engine::Point& began,
                                         const engine::Point& at) {
  engine::Point probe = at;
  Cell cell = CellAt(probe);
  if (cell != selected) return cell;
  // Still on the selected cell: a third of a cell's way is enough, across first.
  const float dx = probe.x - began.x;
  const float dy = probe.y - began.y;
  const float cell_w = Prop::kCellWidth * WindowUtil::scale_x;
  const float cell_h = Prop::kCellHeight * WindowUtil::scale_y;
  if (std::fabs(dx) >= cell_w / 3) {
    // Adding two thirds to a drag of at least one third carries the probe out of the selected
    // cell, and never past its neighbour. If a cell were 90 wide, a drag of 30 would be extended
    // by 60, a full cell from where the touch began. At the board's edge the result is no cell.
    probe.x += std::copysign(2 * cell_w / 3, dx);
  } else if (std::fabs(dy) >= cell_h / 3) {
    probe.y += std::copysign(2 * cell_h / 3, dy);
  }
  return CellAt(probe);
}

// A pending hint also holds touches back, not just a moving board or a finished battle.
bool PlayerLayer::IsReadyForTouch() const {
  return is_settled() && !is_end_game() && !tip_pending_;
}

void PlayerLayer::StopShake(const Cell& cell) {
  if (cell.first == kNotSet) return;
  prop_at(cell.first, cell.second)->sprite()->StopActionByTag(Shaker::kShakeActionTag);
}

void PlayerLayer::ClearSelection() {
  if (selected_pos_.first != kNotSet) {
    StopShake(selected_pos_);
    // A shake stopped halfway leaves the sprite off its place, so the position saved by SelectCell
    // is put back. Callers clear the selection before a swap so that the swap starts from the true
    // position.
    prop_at(selected_pos_.first, selected_pos_.second)->sprite()->set_position(select_origin_);
  }
  select_origin_ = engine::Point(0, 0);
  selected_pos_ = Cell(kNotSet, kNotSet);
  select_indicator_->set_visible(false);
}

void PlayerLayer::SelectCell(const Cell& cell) {
  Prop* prop = prop_at(cell.first, cell.second);
  // Saved before Shake starts moving the sprite; taken later it could be a displaced position.
  select_origin_ = prop->sprite()->position();
  selected_pos_ = cell;
  select_indicator_->set_position(Prop::GetCenterPosition(cell.first, cell.second));
  select_indicator_->set_visible(true);
  if (!datamanager::FirstGameManager::IsFirstStart()) prop->Shake();
}

// Returns true just when a cell has been newly selected, since that touch may go on as a drag.
// Taps that are finished on the spot, such as a key, a deselection or a swap with a neighbour,
// return false.
bool PlayerLayer::TouchBegan(engine::Touch* touch) {
  touch_claimed_ = false;
  if (is_end_game() || !touch_able()) return false;
  touch_began_pos_ = touch->location();
  const Cell cell = CellAt(touch_began_pos_);
  if (cell.first == kNotSet || !prop_at(cell.first, cell.second)->is_enabled()) {
    ClearSelection();
    return false;
  }
  Prop* prop = prop_at(cell.first, cell.second);
  // Keys are tested before locks and before the selection, so tapping one uses it at once,
  // whatever else is selected.
  if (prop->is_key()) {
    ClickKey(cell);
    return false;
  }
  if (prop->is_locked()) {
    ClearSelection();
    return false;
  }
  if (selected_pos_.first == kNotSet) {
    SelectCell(cell);
    touch_claimed_ = true;
    return true;
  }
  if (cell == selected_pos_) {
    ClearSelection();
    return false;
  }
  if (Adjacent(cell, selected_pos_)) {
    // Copied first, because ClearSelection resets selected_pos_.
    const Cell from = selected_pos_;
    ClearSelection();
    StopShake(cell);
    DoSwap(from.first, from.second, cell.first, cell.second);
    return false;
  }
  // A tap on a distant cell moves the selection there instead of swapping.
  ClearSelection();
  StopShake(cell);
  SelectCell(cell);
  touch_claimed_ = true;
  return true;
}

void PlayerLayer::TouchMoved(engine::Touch* touch) {
  // A touch that began before the battle ended or the board became busy no longer moves props.
  if (!touch_claimed_ || selected_pos_.first == kNotSet || is_end_game() || !touch_able()) {
    return;
  }
  const Cell cell = DraggedCell(selected_pos_, touch_began_pos_, touch->location());
  if (cell.first == kNotSet || cell == selected_pos_ ||
      !prop_at(cell.first, cell.second)->is_enabled()) {
    return;
  }
  const Cell from = selected_pos_;
  const bool locked = prop_at(cell.first, cell.second)->is_locked();
  ClearSelection();
  // The claim is given up even if no swap follows, so one touch makes at most one swap, and a drag
  // onto a locked prop ends there.
  touch_claimed_ = false;
  if (locked || !Adjacent(from, cell)) return;
  StopShake(cell);
  DoSwap(from.first, from.second, cell.first, cell.second);
}

void PlayerLayer::ccTouchended(engine::Touch*) {
  touch_claimed_ = false;
  // The selected prop goes on shaking after the finger lifts, as it waits for a second tap; any
  // other shake is stopped.
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (Cell(x, y) != selected_pos_) StopShake(Cell(x, y));
    }
  }
}

void PlayerLayer::ClickKey(const Cell& cell) {
  ClearSelection();
  PropLayer::ClickKey(cell);
}

// Each kind sounds once however many of its props are marked: three marked props of kind 1 and
// three of kind 3 play two sounds. The range test on the kind guards both arrays.
void PlayerLayer::ReadyPlayEffect() {
  for (bool& played : effect_played_) played = false;
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (!is_marked(x, y)) continue;
      const int kind = prop_at(x, y)->kind();
      if (kind < 0 || kind > 6 || effect_played_[kind] || !kEffectSounds[kind]) continue;
      effect_played_[kind] = true;
      MusicUtil::PlayEffectMusic(kEffectSounds[kind]);
    }
  }
}

void PlayerLayer::SubHPValue(bool strong) {
  if (is_end_game() || is_hide()) return;
  MusicUtil::PlayEffectMusic("music/cm/block_damage.ogg");
  const int level = info_.level;
  const bool plain = config::IsInPlainAI(level);
  const int force = plain ? config::GetPlainAIValue(level, 1) : config::GetWitchAIValue(level, 1);
  // A plain opponent's knife deals what its greeting and hurt label show: the difficulty's rate.
  const int d = plain ? gameconfig::ApplyPowerRate(force, info_.level_type) : force;
  // The rate is applied before the strength, so with d at 15 a plain knife takes 15 and a strong
  // one 22.
  LoseHP(HurtDisplay::KnifeDamage(d, strong));
  // The blink repeats forever, so the test for running actions keeps further hits from stacking a
  // second one on it. It lasts until StopDanger.
  if (GetHPPercent() < kDangerBelow && danger_sprite_->NumberOfRunningActions() == 0) {
    danger_sprite_->set_visible(true);
    danger_sprite_->RunAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(kDangerBlinkSeconds),
                                  engine::FadeOut::create(kDangerBlinkSeconds)})));
  }
}

void PlayerLayer::AddHPValue(bool strong) {
  if (is_end_game()) return;
  GainHP(HurtDisplay::KnifeDamage(PassiveValue(2), strong));
  // The bound matches the one in SubHPValue: exactly a quarter of the health is no longer danger.
  if (GetHPPercent() >= kDangerBelow) StopDanger();
}

void PlayerLayer::StopDanger() {
  danger_sprite_->StopAllActions();
  danger_sprite_->set_visible(false);
}

void PlayerLayer::AddSkillValue(bool strong) {
  if (is_end_game()) return;
  // A strong book adds a flat 50 instead of half as much again: a base of 20 gives 70.
  GainMagic(PassiveValue(1) + (strong ? kStrongMagicBonus : 0));
}

void PlayerLayer::LockPropWithInfo(HandCuffInfo* info) {
  MusicUtil::PlayEffectMusic("music/cm/block_lockon.ogg");
  PropLayer::LockPropWithInfo(info);
  // The hint's move may have just been locked: look for it again.
  if (help_sprite_->visible() || tip_pending_) DoHelp(0);
}

// The flag set here marks the whole volley. It stays set until displayVersusHurt has got its
// figure shown, and without a witch there is no roll.
void PlayerLayer::RollCritAndHide() {
  const Witch* witch = info_.witch;
  if (!witch) return;
  const int r = engine::Random::Below(kPercentRolls);
  if (r <= config::GetCritCost(witch->id(), witch->GetPassiveSkill(0))) set_is_crit(true);
}

void PlayerLayer::addCritAndHideList() {
  displayVersusHurt();
}

void PlayerLayer::displayVersusHurt() {
  auto* oppo = oppo_layer();
  if (is_end_game() || !oppo) return;
  const int f = KnifeForce();
  const int k = knife_num();
  const int s = strong_knife_num();
  // Each knife of a critical volley deals double, so the figure is the sum of what they deal.
  const int figure = HurtDisplay::VolleyFigure(is_crit() ? 2 * f : f, k, s);
  if (figure > max_damage_) max_damage_ = figure;
  const bool started = oppo->ShowHurt(figure, is_crit() ? HurtKind::kCritical : HurtKind::kKnives);
  if (is_crit()) {
    const float sx = WindowUtil::scale_x;
    const float sy = WindowUtil::scale_y;
    engine::Sprite* flash = SpriteUtil::GetSprite("gamepage/crit/crit0000.png");
    flash->set_scale(WindowUtil::button_scale);
    flash->set_position(engine::Point(758 * sx, 448 * sy));
    AddChild(flash, kCritFlashZ);
    flash->RunAction(
        engine::Sequence::create({engine::Animate::create(AnimateUtil::GetAnimation(
                                      "gamepage/crit/crit000", kCritFrames, kCritFrameSeconds, 0)),
                                  engine::Hide::create()}));
  }
  // If the other side could not start the label, the counters and the critical flag are kept, so
  // the next figure still includes these knives.
  if (started) {
    ClearKnifeCounters();
    set_is_crit(false);
  }
}

bool PlayerLayer::ShowHurt(int figure, HurtKind kind) {
  if (kind == HurtKind::kDodge) return HurtDisplay::Pop(hide_sprite_, HurtDisplay::kShrink);
  engine::LabelAtlas* label = kind == HurtKind::kSkill ? skill_hurt_label_ : hurt_label_;
  // The font map starts at '0' and ':' follows '9' in the character set, so the colon picks the
  // glyph after the ten digits. The text is set before Pop is tried, so a label still popping
  // changes its figure although the result is false.
  label->set_string(":" + std::to_string(figure));
  return HurtDisplay::Pop(label, HurtDisplay::kGrow);
}

// Skill damage counts toward the largest hit but leaves the knife counters alone, so a volley
// being counted is not disturbed.
void PlayerLayer::displaySkillHurt(int n) {
  if (is_end_game() || !oppo_layer()) return;
  if (n > max_damage_) max_damage_ = n;
  oppo_layer()->ShowHurt(n, HurtKind::kSkill);
}

void PlayerLayer::RunHideAnimation() {
  engine::Sprite* dodge = SpriteUtil::GetSprite("gamepage/hide/hide0000.png");
  dodge->set_scale(WindowUtil::button_scale);
  dodge->set_position(engine::Point(80 * WindowUtil::scale_x, 448 * WindowUtil::scale_y));
  AddChild(dodge);
  dodge->RunAction(
      engine::Sequence::create({engine::Animate::create(AnimateUtil::GetAnimation(
                                    "gamepage/hide/hide000", kHideFrames, kHideFrameSeconds, 0)),
                                engine::Hide::create()}));
}

void PlayerLayer::OnShake(uintptr_t) {
  ShakeWoodRect();
}

void PlayerLayer::ShakeWoodRect() {
  engine::Node* board = wood_rect();
  // A shake during another one is dropped. The last step scales to the absolute values set in
  // init, so the board returns to its exact size.
  if (board->NumberOfRunningActions() > 0) return;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  board->RunAction(
      engine::Sequence::create({engine::ScaleTo::create(kShakeScaleSeconds, 1.12f * sx, 0.88f * sy),
                                engine::ScaleTo::create(kShakeScaleSeconds, sx, sy)}));
}

void PlayerLayer::UseActiveSkill(uintptr_t) {
  ThreeSection* sections = three_section();
  Witch* witch = info_.witch;
  if (!sections || !witch || is_end_game()) return;
  const int a = sections->GetCurrentSection();
  // A section outside the witch's active skills, including a negative one, casts nothing.
  if (a < 0 || a >= Witch::kActiveSkillCount) return;
  // The choice and its force are kept in members because the cast comes later, in StartBigSkill; a
  // second click before then would replace them.
  skill_index_ = a;
  const int level = witch->GetActiveSkill(a);
  skill_force_ = config::GetActiveForceValue(witch->id(), a, level);
  // The banner is made on first use, hidden, and kept for later casts. Without a scene to hold it
  // the skill is still cast.
  if (!skill_layer() && info_.parent) {
    PlayerSkillLayer* banner = PlayerSkillLayer::create();
    banner->set_visible(false);
    info_.parent->AddChild(banner, kBannerZ);
    set_skill_layer(banner);
  }
  if (skill_layer())
    static_cast<BigSkillLayer*>(skill_layer())->ShowWithWitch(witch->id(), a, level);
  // The wait runs on this layer's own actions, so Pause holds back the cast as well as the timers.
  RunAction(engine::Sequence::create({engine::DelayTime::create(kBannerSeconds),
                                      engine::CallFunc::create([this] { StartBigSkill(); })}));
}

void PlayerLayer::StartBigSkill() {
  // A skill whose banner was still out when the battle ended is not cast.
  if (is_end_game() || !info_.witch) return;
  engine::Log(engine::LogPriority::kDebug,
              "___PlayerLayer::StartBigSkill skill %d force %d at %.2f s", skill_index_,
              skill_force_, engine::Director::SharedInstance()->total_time());
  info_.witch->UseActiveSkill(skill_index_, skill_force_);
}

void PlayerLayer::Pause() {
  PropLayer::Pause();
  // Visibility is saved before hiding so that Resume can restore it. Pause and Resume must
  // alternate: a second Pause in a row would save both markers as hidden.
  pause_saved_[0] = select_indicator_->visible();
  pause_saved_[1] = help_sprite_->visible();
  select_indicator_->set_visible(false);
  help_sprite_->set_visible(false);
  PauseSchedulerAndActions();
}

void PlayerLayer::Resume() {
  PropLayer::Resume();
  // Restores what Pause saved instead of showing both markers, so one that was hidden before the
  // pause stays hidden.
  select_indicator_->set_visible(pause_saved_[0]);
  help_sprite_->set_visible(pause_saved_[1]);
  ResumeSchedulerAndActions();
}
