/*
 * Runs the level map: once the layout is loaded it finds the level buttons by tag, dresses them by
 * kind and progress, and then either waits for a click or goes on to the next level by itself.
 * Both ways record the choice in CLevelData::m_snCurSelectLevel and post a notification that opens
 * the next page. Clicks are switched off before such a post and come back by notification, or at
 * once when nothing is opened. Opening a chest pays out first, posts the award dialog and is
 * finished in ProcessAfterAward.
 */
#include "levelpage/clevelchildlayer.h"

#include "data/config.h"
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/base/keepalive.h"
#include "engine/base/log.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/sprite.h"
#include "levelpage/levelrules.h"
#include "shell/notificationnames.h"
#include "util/animateutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "witch/witchmanager.h"

using datamanager::CLevelData;
using levelrules::LevelKind;

// DoOpenBox fills this just before it posts the award dialog, because that notification carries no
// data of its own.
CAwardDialog::AwardInfo CLevelChildLayer::award_info;

namespace {

// Behind children of order 0, yet in front of both groups of decorations.
constexpr int kMarkerZ = -100;
constexpr int kLowDecorationZ = -12345;
constexpr int kHighDecorationZ = -12344;
// Each chest gets its own tag, so DoOpenBox can remove the animation of just the one it opens:
// level index 9 would have 4009.
constexpr int kChestAnimationTag = 4000;  // + level index
const engine::Size kChestSize(86, 54);
const engine::Size kWaitingChestSize(66, 56);
const engine::Point kStarBarPos(35, 5);
const engine::Point kStarOffsets[3] = {{-18, 2}, {0, 0}, {18, 2}};
constexpr char kSelectSound[] = "music/menuselect.ogg";

void SetBackgrounds(engine::ControlButton* button, const char* normal_and_highlighted,
                    const char* disabled) {
  button->set_background_frame_for_state(normal_and_highlighted, engine::ControlState::kNormal);
  button->set_background_frame_for_state(normal_and_highlighted,
                                         engine::ControlState::kHighlighted);
  button->set_background_frame_for_state(disabled, engine::ControlState::kDisabled);
}

void ClearTitles(engine::ControlButton* button) {
  for (auto state : {engine::ControlState::kNormal, engine::ControlState::kHighlighted,
                     engine::ControlState::kDisabled}) {
    button->set_title_for_state("", state);
  }
}

engine::LabelAtlas* Digits(const std::string& text) {
  return engine::LabelAtlas::create(text, "font/all_number.png", 22, 22, '0');
}

}  // namespace

CLevelChildLayer* CLevelChildLayer::create() {
  return engine::InitAndAutorelease(new CLevelChildLayer());
}

bool CLevelChildLayer::init() {
  return engine::Layer::init();
}

void CLevelChildLayer::OnEnter() {
  engine::Layer::OnEnter();
  auto* center = engine::NotificationCenter::SharedInstance();
  center->AddObserver(this, &CLevelChildLayer::ProcessAfterAward, notify::kProcessAfterAwardName);
  center->AddObserver(this, &CLevelChildLayer::SetControlButtonTouchable,
                      notify::kSetControlButtonTouchable);
}

void CLevelChildLayer::OnExit() {
  engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
  engine::Layer::OnExit();
}

// Maps a handler's name to a callback. Only OnLevelClick is known here; another name gives null.
engine::ControlButton::Callback CLevelChildLayer::ResolveControlSelector(const std::string& name) {
  if (name != "OnLevelClick") return nullptr;
  return [this](engine::Ref* sender, engine::ControlEvent event) { OnLevelClick(sender, event); };
}

// Null stands both for an index outside the map and for a level whose button was not found, so
// callers need a single check.
engine::ControlButton* CLevelChildLayer::button(int level) const {
  return level >= 0 && level < kLevels ? buttons_[level] : nullptr;
}

void CLevelChildLayer::OnLayoutLoaded() {
  for (int i = 0; i < kLevels; ++i) {
    // Button tags count from 1, so level 0 has tag 1; OnLevelClick takes the 1 off again.
    buttons_[i] = dynamic_cast<engine::ControlButton*>(GetChildByTag(i + 1));
    if (!buttons_[i]) engine::Log(engine::LogPriority::kError, "___map: no button for level %d", i);
  }
  for (int k = 0; k < 8; ++k) {
    if (engine::Node* deco = GetChildByTag(kFirstDecorationTag + k)) {
      // Decorations 0 to 3 go one step behind decorations 4 to 7.
      ReorderChild(deco, k < 4 ? kLowDecorationZ : kHighDecorationZ);
    }
  }
  BuildNeedStarTag();
  start_level_ = CLevelData::m_snCurSelectLevel;
  // The furthest unlocked level stands in for a missing or out-of-range choice, and level 0 for
  // that in turn, so start_level_ is a valid index from here on.
  if (start_level_ < 0 || start_level_ >= kLevels) start_level_ = datamanager::GetMaxUnlockLevel();
  if (start_level_ < 0 || start_level_ >= kLevels) start_level_ = 0;
  if (engine::ControlButton* start = button(start_level_)) {
    CLevelData::m_sMaxLevelPos = start->position() + engine::Point(1, 1);
  }
  BuildMarker();
  SetButtonLooks();
  // The after-load step waits for the first frame on the stage, when the map's observers
  // hear what it posts.
  if (datamanager::GetMaxUnlockLevel() != 0 && !datamanager::GetIsMaxLevelUnlock()) {
    // Saved before the animation starts, so the unlocking is not played again if the map is left
    // before it ends.
    datamanager::SaveIsMaxLevelUnlock(true);
    SetButtonsTouchable(false);
    ScheduleOnce("unlock", [this](float) { RunUnlockLevelAction(); }, kUnlockDelay);
    ScheduleOnce(&CLevelChildLayer::DoAfterUnlockLevel, kAfterUnlockDelay);
  } else {
    ScheduleOnce(&CLevelChildLayer::DoAfterUnlockLevel, 0);
  }
}

// The tag is built hidden and must exist before SetButtonLooks, which fills in the number and may
// show it.
void CLevelChildLayer::BuildNeedStarTag() {
  need_star_bg_ = SpriteUtil::GetSprite("ls/needstarbg.png");
  need_star_bg_->set_visible(false);
  AddChild(need_star_bg_, 1);
  engine::Sprite* star = SpriteUtil::GetSprite("ls/star.png");
  star->set_position(15, 25);
  need_star_bg_->AddChild(star);
  need_star_label_ = Digits("0");
  need_star_label_->set_anchor_point(engine::Point(0.5f, 0.5f));
  need_star_label_->set_scale(0.75f);
  need_star_label_->set_position(45, 24);
  need_star_bg_->AddChild(need_star_label_);
}

void CLevelChildLayer::BuildMarker() {
  level_marker_ = SpriteUtil::GetSprite("ls/level_circle.png");
  level_marker_->set_visible(false);
  AddChild(level_marker_, kMarkerZ);
  const engine::Size size = level_marker_->content_size();
  const engine::Point centre(size.width / 2, size.height / 2);
  engine::Sprite* pulse = SpriteUtil::GetSprite("ls/level_circle.png");
  pulse->set_position(centre);
  level_marker_->AddChild(pulse);
  // The ring grows to 1.3 and fades out in 0.3 seconds; the two steps of zero length then restore
  // size and opacity at once for the next pulse. The still ring added after it keeps the marker
  // visible in between.
  pulse->RunAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(0.3f, 1.3f), engine::FadeOut::create(0.3f)}),
       engine::ScaleTo::create(0, 1.0f), engine::FadeIn::create(0)})));
  engine::Sprite* still = SpriteUtil::GetSprite("ls/level_circle.png");
  still->set_position(centre);
  level_marker_->AddChild(still);
}

void CLevelChildLayer::AddStarBar(engine::ControlButton* target, int stars) {
  engine::Sprite* bar = SpriteUtil::GetSprite("ls/starbg.png");
  bar->set_position(kStarBarPos);
  target->AddChild(bar, 2);
  // The limit of 3 matches the three places in kStarOffsets. Two stars fill the left and the
  // middle place.
  for (int s = 0; s < stars && s < 3; ++s) {
    engine::Sprite* star = SpriteUtil::GetSprite("ls/star.png");
    star->set_position(kStarBarPos + kStarOffsets[s]);
    target->AddChild(star, 3);
  }
}

// Dresses every button by its kind, then splits them by progress: levels past the furthest
// unlocked one are disabled, the others enabled. The furthest one gets extra treatment after the
// loop, which overrides what the loop gave it.
void CLevelChildLayer::SetButtonLooks() {
  const int max_unlock = datamanager::GetMaxUnlockLevel();
  for (int i = 0; i < kLevels; ++i) {
    engine::ControlButton* b = buttons_[i];
    if (!b) continue;
    // The title is read before the label is replaced, because the new digit label starts empty and
    // has to be given the text again.
    const std::string title = b->title_for_state(engine::ControlState::kNormal);
    b->set_title_label_for_state(engine::LabelAtlas::create("", "font/map_num.png", 22, 24, '0'),
                                 engine::ControlState::kNormal);
    b->set_title_for_state(title, engine::ControlState::kNormal);
    const LevelKind kind = levelrules::KindOf(i);
    if (kind == LevelKind::kChest) {
      b->set_preferred_size(kChestSize);
      SetBackgrounds(b, "ls/reward_btn_sel.png", "ls/reward_btn_nor.png");
      ClearTitles(b);
    } else if (kind == LevelKind::kWitch && i != kLevels - 1) {
      // The map's last level is left out of this branch and keeps its number and background even
      // if it is a witch's.
      SetBackgrounds(b, "ls/levelrole.png", "ls/levelrole.png");
      ClearTitles(b);
    }
    if (i > max_unlock) {
      b->set_enabled(false);
      b->set_title_for_state("", engine::ControlState::kDisabled);
      if (kind == LevelKind::kChest) {
        b->set_preferred_size(kWaitingChestSize);
        engine::Sprite* closed = SpriteUtil::GetSprite("ls/box_state/box0.png");
        closed->set_position(b->position() + engine::Point(0, 10));
        // Added to the map and not to the button, since DoOpenBox looks for it among the map's
        // children. One round of 15 frames lasts about half a second.
        AddChild(closed, b->z_order() + 1, kChestAnimationTag + i);
        closed->RunAction(engine::RepeatForever::create(
            engine::Animate::create(AnimateUtil::GetAnimation("ls/box_state/box", 15, 0.0333f, 0))));
      }
      continue;
    }
    b->set_enabled(true);
    b->set_title_ttf_size_for_state(30, engine::ControlState::kNormal);
    b->set_title_ttf_size_for_state(30, engine::ControlState::kHighlighted);
    if (kind == LevelKind::kPlain) AddStarBar(b, datamanager::GetLevelStars(i));
  }
  engine::ControlButton* last = button(max_unlock);
  if (!last) return;
  if (levelrules::KindOf(max_unlock) == LevelKind::kChest) {
    // A chest waiting to be opened has its own size and the two pictures swapped; DoOpenBox puts
    // both back.
    last->set_preferred_size(kWaitingChestSize);
    SetBackgrounds(last, "ls/reward_btn_nor.png", "ls/reward_btn_sel.png");
  } else if (levelrules::KindOf(max_unlock) == LevelKind::kWitch && max_unlock > 0 &&
             datamanager::GetLevelStars(max_unlock - 1) >= 1) {
    // The furthest level is a witch's and the level before it has at least one star, so the tag
    // above the button tells how many stars this one asks for.
    last->set_enabled(true);
    ClearTitles(last);
    need_star_label_->set_string(util::Format("%d", levelrules::StarsNeeded(max_unlock)));
    need_star_bg_->set_position(last->position() + engine::Point(0, 44));
    need_star_bg_->set_visible(true);
    // Five units up and five down cancel out, so the tag does not creep away however long it bobs.
    need_star_bg_->RunAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(0.5f, engine::Point(0, 5)),
                                  engine::MoveBy::create(0.5f, engine::Point(0, -5))})));
  }
}

// The state is kept in a flag as well as on the buttons: OnLevelClick tests the flag, so a click
// that still arrives after the switch does nothing.
void CLevelChildLayer::SetButtonsTouchable(bool touchable) {
  buttons_touchable_ = touchable;
  for (engine::ControlButton* b : buttons_) {
    if (b) b->set_touch_enabled(touchable);
  }
}

void CLevelChildLayer::SetControlButtonTouchable(uintptr_t) {
  SetButtonsTouchable(true);
}

void CLevelChildLayer::MoveMarkerTo(int level) {
  engine::ControlButton* b = button(level);
  if (!b || !level_marker_) return;
  level_marker_->set_position(b->position());
  level_marker_->set_visible(true);
}

// The first step once the map is ready. Without the go-next flag it gives the clicks back and
// waits; with it the selection moves on by one and the new level's kind decides whether it is
// chosen at once.
void CLevelChildLayer::DoAfterUnlockLevel(float) {
  MoveMarkerTo(start_level_);
  const int max_unlock = datamanager::GetMaxUnlockLevel();
  if (!CLevelData::m_bIsGoNextLevel) {
    SetButtonsTouchable(true);
    // A chest waiting at the furthest level takes the marker over from the start level.
    if (levelrules::KindOf(max_unlock) == LevelKind::kChest) MoveMarkerTo(max_unlock);
    return;
  }
  // Cleared at once so that one request moves on by one level; left set, the next load of the map
  // would move on again.
  CLevelData::m_bIsGoNextLevel = false;
  int next = ++CLevelData::m_snCurSelectLevel;
  switch (levelrules::KindOf(next)) {
    case LevelKind::kPlain:
      ChooseLevel(next);
      return;
    case LevelKind::kChest:
      // Progress beyond the chest means it has been opened, so it is skipped. If level 9 is a
      // chest and the furthest level is 12, the selection becomes 10 and that level is chosen.
      // With the furthest level at 9 the marker stops on the chest.
      if (max_unlock > next) {
        next = ++CLevelData::m_snCurSelectLevel;
        ChooseLevel(next);
        return;
      }
      SetButtonsTouchable(true);
      MoveMarkerTo(next);
      return;
    case LevelKind::kWitch:
      if (levelrules::HasStarsFor(next)) {
        ChooseLevel(next);
        return;
      }
      SetButtonsTouchable(true);
      MoveMarkerTo(next);
      return;
    case LevelKind::kNone:
      SetButtonsTouchable(true);
      return;
  }
}

// Ends in one of two ways: a single notification is posted with the clicks off, or nothing is
// posted and the clicks are on. Keep to this when adding a branch, or the map stays dead to
// clicks.
void CLevelChildLayer::ChooseLevel(int level) {
  MoveMarkerTo(level);
  const LevelKind kind = levelrules::KindOf(level);
  // No battle without an energy unit, whichever way the level was reached.
  if (kind == LevelKind::kNone || kind == LevelKind::kChest || !levelrules::HasEnergy()) {
    SetButtonsTouchable(true);
    return;
  }
  auto* center = engine::NotificationCenter::SharedInstance();
  const int monster = levelrules::MonsterOf(level);
  if (kind == LevelKind::kPlain && monster > 0 &&
      ReaderWriter::LoadBooleanFromXML(datamanager::MonsterFirstKey(monster), true)) {
    // A monster still to be introduced is held back if the level before the furthest one is a
    // witch's. With the furthest level at 10 and a witch on 9, the map waits for a click, and
    // OnLevelClick shows the introduction without this test.
    const int before_max = datamanager::GetMaxUnlockLevel() - 1;
    if (levelrules::KindOf(before_max) != LevelKind::kWitch) {
      SetButtonsTouchable(false);
      center->PostNotification(notify::kToMonsterInfoLayer);
      return;
    }
    SetButtonsTouchable(true);
    return;
  }
  SetButtonsTouchable(false);
  center->PostNotification(notify::kToDifficultySelectName);
}

void CLevelChildLayer::OnLevelClick(engine::Ref* sender, engine::ControlEvent) {
  auto* pressed = dynamic_cast<engine::ControlButton*>(sender);
  if (!pressed || !buttons_touchable_) return;
  const int level = pressed->tag() - 1;
  const LevelKind kind = levelrules::KindOf(level);
  if (kind == LevelKind::kNone) return;
  MusicUtil::PlayEffectMusic(kSelectSound);
  CLevelData::m_snCurSelectLevel = level;
  if (kind == LevelKind::kChest) {
    // Progress has passed this chest, so it was opened before; going on would pay it out a second
    // time.
    if (datamanager::GetMaxUnlockLevel() > level) return;
    // DoOpenBox expects the selection to be the level after the chest: for a chest at 9 it is set
    // to 10, the level to be unlocked.
    CLevelData::m_snCurSelectLevel = level + 1;
    DoOpenBox();
    return;
  }
  if (!levelrules::HasEnergy()) return;
  if (kind == LevelKind::kWitch) {
    if (!levelrules::HasStarsFor(level)) return;
    ChooseLevel(level);
    return;
  }
  SetButtonsTouchable(false);
  MoveMarkerTo(level);
  const int monster = levelrules::MonsterOf(level);
  // The key reads as true until false is stored, so a monster counts as new by default. On the
  // first start the introduction is skipped and difficulty selection opens directly.
  const bool introduce = monster > 0 &&
                         ReaderWriter::LoadBooleanFromXML(datamanager::MonsterFirstKey(monster),
                                                          true) &&
                         !datamanager::FirstGameManager::IsFirstStart();
  engine::NotificationCenter::SharedInstance()->PostNotification(
      introduce ? notify::kToMonsterInfoLayer : notify::kToDifficultySelectName);
}

// Opens the chest just before the selected level, so the caller must have moved the selection past
// it.
void CLevelChildLayer::DoOpenBox() {
  const int chest = CLevelData::m_snCurSelectLevel - 1;
  engine::ControlButton* b = button(chest);
  MusicUtil::PlayEffectMusic("music/openbox.ogg");
  SetButtonsTouchable(false);
  if (b) {
    b->set_preferred_size(kChestSize);
    SetBackgrounds(b, "ls/reward_btn_sel.png", "ls/reward_btn_nor.png");
  }
  RemoveChildByTag(kChestAnimationTag + chest);
  const int diamonds = config::GetBoxValue(chest, 1);
  const int energy = config::GetBoxValue(chest, 2);
  // Witch and skill count from 1 in the table. Taking 1 off gives the index, and a 0 becomes -1,
  // which the test below turns away, so no skill is unlocked.
  const int witch = config::GetBoxValue(chest, 3) - 1;
  const int skill = config::GetBoxValue(chest, 4) - 1;
  WitchManager* roster = WitchManager::SharedInstance();
  if (witch >= 0 && witch < WitchManager::kPlayableWitches && skill >= 0 && skill < 3) {
    roster->UpdateUnlockSkill(roster->GetWitch(witch), skill);
  }
  datamanager::CoinManager::AddCoinNum(diamonds);
  datamanager::AddEnergyNum(energy);
  award_info = CAwardDialog::AwardInfo(diamonds, energy, witch, skill);
  // Progress is only ever raised here. Saving it before the dialog opens also marks the chest as
  // opened, because OnLevelClick compares the furthest level with the chest's.
  if (CLevelData::m_snCurSelectLevel > datamanager::GetMaxUnlockLevel()) {
    datamanager::SaveMaxUnlockLevel(CLevelData::m_snCurSelectLevel);
  }
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kShowAwardDialogName);
}

void CLevelChildLayer::ProcessAfterAward(uintptr_t) {
  const int level = CLevelData::m_snCurSelectLevel;
  if (level > datamanager::GetMaxUnlockLevel()) datamanager::SaveMaxUnlockLevel(level);
  engine::ControlButton* b = button(level);
  // The button is still disabled because SetButtonLooks ran before the chest was opened. One that
  // is already enabled is left alone, so it does not get a second star bar.
  if (b && !b->enabled()) {
    b->set_enabled(true);
    if (levelrules::KindOf(level) == LevelKind::kPlain) AddStarBar(b, 0);
    RunUnlockLevelAction();
  }
  MoveMarkerTo(level);
  SetButtonsTouchable(true);
}

// Shows a run of numbered pictures, starting with 0, and removes the sprite at the end so that
// finished effects do not pile up on the map.
void CLevelChildLayer::PlayFramesOnce(const std::string& prefix, int count, float delay,
                                      const engine::Point& at) {
  engine::Sprite* frames = SpriteUtil::GetSprite(prefix + "0.png");
  frames->set_position(at);
  AddChild(frames, 10);
  frames->RunAction(engine::Sequence::create(
      {engine::Animate::create(AnimateUtil::GetAnimation(prefix, count, delay, 0)),
       engine::RemoveSelf::create()}));
}

void CLevelChildLayer::RunUnlockLevelAction() {
  // Takes the furthest level from the stored data, so new progress must be saved before this is
  // called.
  const int level = datamanager::GetMaxUnlockLevel();
  engine::ControlButton* b = button(level);
  if (!b) return;
  MusicUtil::PlayEffectMusic("music/unlocklevel.ogg");
  // The button stays out of sight for 0.1333 seconds and then fades in over 0.3, so it is fully
  // there after about 0.43 seconds.
  b->set_opacity(0);
  b->RunAction(engine::Sequence::create({engine::Hide::create(),
                                         engine::DelayTime::create(0.1333f),
                                         engine::Show::create(), engine::FadeIn::create(0.3f)}));
  // 14 frames of 0.06 seconds last 0.84; the 20 frames of the lower effect last about 0.67.
  PlayFramesOnce("ls/level_top/top", 14, 0.06f, b->position() + engine::Point(0, 75));
  auto flash = [this, b](float delay) {
    engine::Sprite* white = SpriteUtil::GetSprite("ls/white_cover.png");
    white->set_position(b->position());
    AddChild(white, b->z_order() + 1);
    white->RunAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::Spawn::create({engine::FadeOut::create(0.2f), engine::ScaleTo::create(0.2f, 1.4f)}),
         engine::RemoveSelf::create()}));
  };
  flash(0);
  // This cover starts to fade just as the button's own wait of 0.1333 seconds ends.
  flash(0.1333f);
  PlayFramesOnce("ls/level_bottom/bottom", 20, 0.0333f, b->position() + engine::Point(0, 50));
}
