/*
 * Plays the opponent's side of the battle. A timer drives AutoClear, which spends a filled magic
 * section, clicks a key or swaps the hinted pair. Knives, bottles and books then take effect
 * through SubHPValue, AddHPValue and AddSkillValue. Value reads this side's strength from one of
 * two config tables, chosen by plain_. Damage figures cross over: this layer calls ShowHurt on the
 * player's layer for the harm it deals, and its own ShowHurt displays what it suffers.
 */
#include "gamepage/proplayer/ailayer.h"

#include <cstdlib>
#include <string>

#include "data/config.h"
#include "data/datamanager.h"
#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/sprite.h"
#include "gamepage/aiskilllayer.h"
#include "gamepage/gameconfig.h"
#include "gamepage/proplayer/aihandler.h"
#include "gamepage/proplayer/aiprogress.h"
#include "gamepage/proplayer/hurtdisplay.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/threesection.h"
#include "shell/notificationnames.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"

namespace {

constexpr int kForceColumn = 1;
constexpr int kSkillColumn = 2;
constexpr int kReviveColumn = 3;
constexpr int kHPColumn = 4;
// First of the tick columns, one per difficulty: level_type 2 reads column 7.
constexpr int kFirstDeltaColumn = 5;
// First of the active-skill columns: skill 1 reads column 12.
constexpr int kFirstActiveColumn = 11;
constexpr int kMaxTicks = 65535;
constexpr float kBannerSeconds = 0.4f;
constexpr int kBannerZ = 10004;
constexpr float kHideSeconds = 0.6f;
constexpr int kStrongMagicBonus = 50;
constexpr int kPercentRolls = 100;
constexpr float kOverlayShift = 5;

}  // namespace

AILayer* AILayer::create(const AILayerInfo& info) {
  AILayer* layer = new AILayer();
  // The layer is not autoreleased yet, so a failed init has to delete it directly.
  if (!layer->init(info)) {
    delete layer;
    return nullptr;
  }
  layer->Autorelease();
  return layer;
}

int AILayer::Value(int column) const {
  // A witch's value is used as it stands; only a plain opponent's is adjusted for the difficulty.
  if (!plain_) return config::GetWitchAIValue(info_.level, column);
  return gameconfig::ApplyPowerRate(config::GetPlainAIValue(info_.level, column), info_.level_type);
}

// Reads the tables directly instead of through Value, so the power rate is not applied to the
// interval.
float AILayer::TickSeconds() const {
  const int column = kFirstDeltaColumn + info_.level_type;
  int tenths = 0;
  if (config::IsInPlainAI(info_.level)) {
    tenths = config::GetPlainAIValue(info_.level, column);
  } else if (config::isInWitchAi(info_.level)) {
    tenths = config::GetWitchAIValue(info_.level, column);
  }
  // The tables hold tenths of a second: 15 gives 1.5. A level in neither table, or an entry of 0
  // or less, gives 0.
  return tenths > 0 ? static_cast<float>(tenths) / 10.0f : 0.0f;
}

bool AILayer::init(const AILayerInfo& info) {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  // info_ and plain_ must be set before the first call of Value, which reads both; the HP bar
  // below needs it.
  info_ = info;
  second_guide_posted_ = false;
  plain_ = config::IsInPlainAI(info.level);
  if (!PropLayer::init(
          PropLayerInfo(static_cast<int>(engine::Random::Next()), info.witch, info.oppo_witch))) {
    return false;
  }
  // The frame and background are mirrored for this side. Either child may be absent, hence the
  // checks, but whatever carries these tags must be a sprite.
  if (auto* overlay = static_cast<engine::Sprite*>(wood_rect()->GetChildByTag(kFrameOverlayTag))) {
    overlay->set_flip_x(true);
    overlay->set_position(overlay->position() + engine::Point(kOverlayShift, 0));
  }
  if (auto* background = static_cast<engine::Sprite*>(wood_rect()->GetChildByTag(kBackgroundTag))) {
    background->set_flip_x(true);
  }

  ThreeSection* sections = ThreeSection::create(info.witch);
  // Hidden but still in use: AutoClear and UseBigSkill ask it which section has been reached.
  sections->set_visible(false);
  AddChild(sections);
  set_three_section(sections);

  set_prop_handler(AIHandler::create(this));

  ProgressLayer* bar = AIProgress::create(Value(kHPColumn));
  AddChild(bar);
  set_hp_progress(bar);

  // Corner and scale must match those in InitCenterPositions, which works out the cell centres
  // without asking the board.
  wood_rect()->set_anchor_point(engine::Point(0, 0));
  wood_rect()->set_scale(bs * 0.5f);
  wood_rect()->set_position(engine::Point(525 * sx, 210 * sy));

  hurt_label_ = HurtDisplay::AddLabel(this, "font/numBar.png", 16, 27,
                                      engine::Point(635 * sx, 455 * sy - 27));
  skill_hurt_label_ = HurtDisplay::AddLabel(this, "font/numBar.png", 16, 27,
                                            engine::Point(635 * sx, 455 * sy - 27));
  crit_label_ = HurtDisplay::AddLabel(this, "font/critNum.png", 36, 46,
                                      engine::Point(620 * sx, 455 * sy - 27));
  crit_sprite_ = SpriteUtil::GetSprite("gamepage/crit/crit.png");
  crit_sprite_->set_position(engine::Point(590 * sx, 455 * sy - 15));
  crit_sprite_->set_scale(bs);
  crit_sprite_->set_visible(false);
  AddChild(crit_sprite_);
  return true;
}

void AILayer::InitCenterPositions() {
  // The board's final place (set after the board is built): its corner and half the button scale.
  const engine::Point corner(525 * WindowUtil::scale_x, 210 * WindowUtil::scale_y);
  const float scale = WindowUtil::button_scale * 0.5f;
  // The bounds are inclusive, so centres are also set for one column and one row beyond the cells
  // that AutoClear scans.
  for (int i = 0; i <= kSize; ++i) {
    for (int j = 0; j <= kSize; ++j) {
      // With a button scale of 1, scale is 0.5 and cell (0,0) is centred 37.5 to the right of the
      // corner and 25 above it.
      set_center_position(i, j,
                          corner + engine::Point((Prop::kCellWidth * i + 45 + 30) * scale,
                                                 (Prop::kCellHeight * j + 20 + 30) * scale));
    }
  }
}

void AILayer::OnEnter() {
  PropLayer::OnEnter();
  Schedule(&AILayer::AutoClear, TickSeconds());
}

void AILayer::OnExit() {
  Unschedule(&AILayer::AutoClear);
  PropLayer::OnExit();
}

void AILayer::AutoClear(float) {
  // A tick that finds the board busy is not counted, so kSkillTicks measures only ticks on which
  // the opponent could act.
  if (is_end_game() || !touch_able() || !IsReadyForTouch()) return;
  tick_count_ = tick_count_ >= kMaxTicks ? 0 : tick_count_ + 1;
  if (tick_count_ % kSkillTicks == 0) {
    // A negative section means none is filled. Using the skill does not end the tick; a key or a
    // swap may still follow.
    if (three_section() && three_section()->GetCurrentSection() >= 0) UseBigSkill();
    for (int x = 0; x < kSize; ++x) {
      for (int y = 0; y < kSize; ++y) {
        if (!prop_at(x, y)->is_key()) continue;
        // At most one key is clicked per tick, searching column by column from row 0, and it
        // replaces the swap.
        ClickKey(Cell(x, y));
        return;
      }
    }
  }
  // The hinted cells are read only after IsHasResult has reported a move.
  if (IsHasResult()) {
    const Cell from = tip_from();
    const Cell to = tip_to();
    DoSwap(from.first, from.second, to.first, to.second);
  }
}

void AILayer::UseBigSkill() {
  ThreeSection* sections = three_section();
  if (plain_ || !sections || !info_.witch) return;
  const int a = sections->GetCurrentSection();
  if (a < 0 || a >= Witch::kActiveSkillCount) return;
  // The section is spent at once, while the effect waits for the banner. StartBigSkill later takes
  // the skill from skill_index_ and skill_force_, so both are stored before the delay.
  sections->UseSkill();
  skill_index_ = a;
  // The table's entry is one higher than the level passed on: entry 3 becomes level 2.
  const int level = config::GetWitchAIValue(info_.level, kFirstActiveColumn + a) - 1;
  skill_force_ = config::GetActiveForceValue(info_.witch->id(), a, level);
  // The banner is made on first use and then kept. Without a parent to hold it the skill still
  // works, only unannounced.
  if (!skill_layer() && info_.parent) {
    AISkillLayer* banner = AISkillLayer::create();
    banner->set_visible(false);
    info_.parent->AddChild(banner, kBannerZ);
    set_skill_layer(banner);
  }
  if (skill_layer()) {
    static_cast<BigSkillLayer*>(skill_layer())->ShowWithWitch(info_.witch->id(), a, level);
  }
  RunAction(engine::Sequence::create({engine::DelayTime::create(kBannerSeconds),
                                      engine::CallFunc::create([this] { StartBigSkill(); })}));
}

void AILayer::StartBigSkill() {
  // Checked again because the battle may have ended during the banner's delay.
  if (is_end_game() || !info_.witch) return;
  info_.witch->UseActiveSkill(skill_index_, skill_force_);
}

void AILayer::SubHPValue(bool strong) {
  if (is_end_game()) return;
  const Witch* player = info_.oppo_witch;
  // The harm comes from the player's passive skill 0, not from this side's tables; without a
  // player witch the base is 0.
  int d = player ? config::GetPassiveForceValue(player->id(), 0, player->GetPassiveSkill(0)) : 0;
  // A critical doubles the base before the strong-knife rule is applied: 20 goes in as 40.
  if (oppo_layer() && oppo_layer()->is_crit()) d *= 2;
  LoseHP(HurtDisplay::KnifeDamage(d, strong));
  if (!datamanager::FirstGameManager::IsFirstStart() &&
      datamanager::FirstGameManager::IsSecondStart() && !second_guide_posted_) {
    // Set before posting, so later knives on this layer do not ask for the guide again.
    second_guide_posted_ = true;
    engine::NotificationCenter::SharedInstance()->PostNotification(notify::kAddSecondGuideLayer);
  }
}

void AILayer::AddHPValue(bool strong) {
  if (is_end_game()) return;
  // Healing goes through the knife formula too, so a strong bottle follows the same rule as a
  // strong knife.
  GainHP(HurtDisplay::KnifeDamage(Value(kReviveColumn), strong));
}

void AILayer::AddSkillValue(bool strong) {
  if (is_end_game()) return;
  // A strong book adds a flat 50: a value of 30 gives 80.
  GainMagic(Value(kSkillColumn) + (strong ? kStrongMagicBonus : 0));
}

// Rolls the player's dodge from passive skill 3. On success the hide flag stays up for
// kHideSeconds, and displayVersusHurt shows a dodge while it is set.
void AILayer::RollCritAndHide() {
  PropLayer* player = oppo_layer();
  const Witch* witch = info_.oppo_witch;
  if (!player || !witch) return;
  const int r = engine::Random::Below(kPercentRolls);
  if (r > config::GetHideCost(witch->id(), witch->GetPassiveSkill(3))) return;
  player->set_is_hide(true);
  player->RunHideAnimation();
  RunAction(engine::Sequence::create({engine::DelayTime::create(kHideSeconds),
                                      engine::CallFunc::create([this] { setOppoHide(); })}));
}

void AILayer::setOppoHide() {
  if (oppo_layer()) oppo_layer()->set_is_hide(false);
}

void AILayer::addCritAndHideList() {
  displayVersusHurt();
}

void AILayer::displayVersusHurt() {
  PropLayer* player = oppo_layer();
  if (is_end_game() || !player) return;
  bool started;
  if (player->is_hide()) {
    started = player->ShowHurt(0, HurtKind::kDodge);
  } else {
    // The figure is what the knives take when they land, weakening included.
    const Witch* witch = info_.oppo_witch;
    const bool halve = witch && witch->is_weaking();
    started = player->ShowHurt(
        HurtDisplay::VolleyFigure(Value(kForceColumn), knife_num(), strong_knife_num(), halve),
        HurtKind::kKnives);
  }
  // If the display did not start, the knives stay counted and go into a later figure.
  if (started) ClearKnifeCounters();
}

void AILayer::displaySkillHurt(int n) {
  if (is_end_game() || !oppo_layer()) return;
  oppo_layer()->ShowHurt(n, HurtKind::kSkill);
}

bool AILayer::ShowHurt(int figure, HurtKind kind) {
  // A figure of 35 becomes ":35".
  const std::string text = ":" + std::to_string(figure);
  switch (kind) {
    case HurtKind::kCritical:
      crit_label_->set_string(text);
      // The picture and the number pop together, but only the number's result is returned to the
      // caller.
      HurtDisplay::Pop(crit_sprite_, HurtDisplay::kShrink);
      return HurtDisplay::Pop(crit_label_, HurtDisplay::kShrink);
    case HurtKind::kSkill:
      skill_hurt_label_->set_string(text);
      return HurtDisplay::Pop(skill_hurt_label_, HurtDisplay::kGrow);
    default:
      hurt_label_->set_string(text);
      return HurtDisplay::Pop(hurt_label_, HurtDisplay::kGrow);
  }
}

void AILayer::Pause() {
  PropLayer::Pause();
  // Also halts AutoClear's timer and the delayed calls running on this layer, so the banner and
  // dodge delays keep their remaining time until Resume.
  PauseSchedulerAndActions();
}

void AILayer::Resume() {
  PropLayer::Resume();
  ResumeSchedulerAndActions();
}
