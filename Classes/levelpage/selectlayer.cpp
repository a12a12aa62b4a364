/*
 * Runs the difficulty choice for one level, from the three buttons to the start of the battle.
 * init copies the caller's info, opens as many buttons as the stars allow, and either plays a
 * pending unlock or points at the next difficulty. A press goes through BeginGame, which spends
 * energy and leads to GoToGamePage, directly or at the end of the drop animation. The flags
 * started_ and closing_ exclude each other, so a battle under way can't be backed out of and a
 * closing screen can't start one. The energy nodes exist only when show_energy is set, and code
 * that touches them must respect that.
 */
#include "levelpage/selectlayer.h"

#include <algorithm>
#include <climits>

#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/base/keepalive.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "levelpage/energydisplay.h"
#include "shell/notificationnames.h"
#include "shell/sceneflow.h"
#include "util/animateutil.h"
#include "util/menuutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"


namespace {

const engine::Point kButtonPos[3] = {{180, 240}, {400, 240}, {620, 240}};
const engine::Point kEnergyBarPos(659, 444);
const engine::Point kDropStart(614, 445);
// The unlock effect is layered around this value: the cover at 199, the padlock at 200 and the
// burst at 201. The energy drop goes above them all at kTopZ.
constexpr int kLockZ = 200;
constexpr int kTopZ = INT_MAX - 1;
constexpr char kFont[] = "font/fzzzh.ttf";
constexpr char kUnlockSound[] = "music/unlockdifficulty.ogg";

// The normal and the pressed look use the same frame but need two sprites, since a node can't hang
// in the item twice.
engine::MenuItemSprite* Button(const std::string& frame, engine::MenuItem::Callback callback) {
  return engine::MenuItemSprite::create(SpriteUtil::GetSprite(frame), SpriteUtil::GetSprite(frame),
                                        std::move(callback));
}

}  // namespace

SelectLayer* SelectLayer::create(const SelectingInfo& info) {
  return engine::InitAndAutorelease(new SelectLayer(), info);
}

// Difficulty 0 has no padlock and gives null, as does any value other than 1 and 2.
engine::Sprite* SelectLayer::lock(int difficulty) const {
  return difficulty == 1 ? normal_lock_ : (difficulty == 2 ? hard_lock_ : nullptr);
}

bool SelectLayer::init(const SelectingInfo& info) {
  if (!ModalDialog::init(engine::Color4B(16, 0, 35, 178))) return false;
  set_content_size(engine::Size(800, 480));
  info_ = info;
  info_.stars = std::clamp(info_.stars, 0, 3);
  auto begin = [this](engine::Ref* item) { BeginGame(item); };
  auto nothing = [this](engine::Ref* item) { DealNothing(item); };
  for (int d = 0; d < 3; ++d) {
    // Difficulty d opens at d stars: 0 stars open the first button, 1 star the first two, 2 or 3
    // stars all three. A closed button keeps its place but gets the grey picture and a callback
    // that starts nothing.
    const bool open = info_.stars >= d;
    items_[d] = Button(util::Format(open ? "introduce/%d.png" : "introduce/s-%d.png", d + 1),
                       open ? engine::MenuItem::Callback(begin) : nothing);
    items_[d]->set_position(kButtonPos[d]);
    // Tags run from 1 to 3; BeginGame subtracts 1 to get the difficulty back.
    items_[d]->set_tag(d + 1);
  }
  for (int d = 1; d < 3; ++d) {
    engine::Sprite* lock = SpriteUtil::GetSprite("introduce/lock.png");
    lock->set_position(kButtonPos[d] + engine::Point(0, 20));
    lock->set_visible(info_.stars < d);
    AddChild(lock, kLockZ);
    (d == 1 ? normal_lock_ : hard_lock_) = lock;
  }
  back_item_ = MenuUtil::GetItem("ls/gobacknormal.png", "ls/gobackselect.png", 1.0f,
                                 [this](engine::Ref* sender) { Back(sender); });
  back_item_->set_position(765, 445);
  menu_ = engine::Menu::create({items_[0], items_[1], items_[2], back_item_});
  menu_->set_position(engine::Point());
  AddChild(menu_, 1);
  menus_.push_back(menu_);
  if (info_.show_energy) {
    engine::Sprite* bar = SpriteUtil::GetSprite("ls/energybg.png");
    bar->set_position(kEnergyBarPos);
    AddChild(bar, 1);
    energy_label_ = energydisplay::Counter("0");
    energy_label_->set_position(kEnergyBarPos + engine::Point(0, -2));
    AddChild(energy_label_, 2);
    time_ = energydisplay::TimeDisplay::Add(this, kEnergyBarPos);
    ShowEnergy();
    // Until the entry count has been raised the back button is hidden and disabled, which leaves
    // starting a battle as the way on. BeginGame raises the count, so these tips don't return on
    // later visits.
    if (datamanager::GetEnterGameTimes() == 0) {
      back_item_->set_enabled(false);
      back_item_->set_visible(false);
      AddTip("Chanllenge difficulty levels\nto win stars and diamonds!", engine::Point(200, 80),
             engine::TextAlignment::kLeft, 0);
      AddTip("Use 1 energy to start.\nYou can recharge by winning and sharing!",
             engine::Point(555, 395), engine::TextAlignment::kCenter, 0.5f);
    }
  }
  // The saved value is the highest difficulty whose unlock was already played for this level.
  // Stars 1 with 0 saved plays the unlock of difficulty 1, and stars 2 with 1 saved that of
  // difficulty 2. Any other pair, such as stars 3, goes straight to the bouncing button.
  const int played =
      ReaderWriter::LoadIntegerFromXML(datamanager::LevelDifficultyKey(info_.level), 0);
  if (played == 0 && info_.stars == 1) {
    RunUnlockAnimation(0);
  } else if (played == 1 && info_.stars == 2) {
    RunUnlockAnimation(1);
  } else {
    BeginTipAnimation();
  }
  return true;
}

void SelectLayer::AddTip(const char* text, const engine::Point& at, engine::TextAlignment align,
                         float delay) {
  engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, 19);
  label->set_horizontal_alignment(align);
  label->set_position(at);
  label->set_opacity(0);
  engine::Sprite* backing = SpriteUtil::GetSprite("ls/text_bg.png");
  backing->set_position(at);
  // The backing is stretched to the text plus 15 in each direction, measured against its picture
  // of 450 by 120. A label of 210 by 45 gives a scale of 0.5 both ways.
  backing->set_scale((label->content_size().width + 15) / 450,
                     (label->content_size().height + 15) / 120);
  backing->set_opacity(0);
  AddChild(backing, 3);
  AddChild(label, 4);
  for (engine::Node* node : {static_cast<engine::Node*>(backing), static_cast<engine::Node*>(label)}) {
    node->RunAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::FadeIn::create(1.0f)}));
  }
}

void SelectLayer::OnEnter() {
  ModalDialog::OnEnter();
  // time_ holds null pointers unless init built the energy bar, so show_energy is tested first.
  // Entering can happen more than once for the same layer, and the IsScheduled test keeps the
  // timer from being added twice.
  if (info_.show_energy && datamanager::GetEnergyNum() < datamanager::kMaxEnergy) {
    time_.Show();
    if (!IsScheduled(&SelectLayer::UpdateRemainingTime)) {
      Schedule(&SelectLayer::UpdateRemainingTime, 1.0f);
    }
  }
}

void SelectLayer::ShowEnergy() {
  if (energy_label_) {
    // A negative amount is shown as 0, since the digit atlas starts at '0' and has no minus sign.
    energy_label_->set_string(util::Format("%d", std::max(0, datamanager::GetEnergyNum())));
  }
}

// Runs once a second while energy is short. As soon as the store is full it hides the pill and
// stops itself; OnEnter is what starts it again.
void SelectLayer::UpdateRemainingTime(float) {
  ShowEnergy();
  if (datamanager::GetEnergyNum() >= datamanager::kMaxEnergy) {
    time_.Hide();
    Unschedule(&SelectLayer::UpdateRemainingTime);
    return;
  }
  time_.Show();
}

void SelectLayer::BeginTipAnimation() {
  // Three stars have no fourth button to point at, so the index is capped at 2, the last entry of
  // items_.
  if (info_.stars > 2) info_.stars = 2;
  engine::MenuItemSprite* next = items_[info_.stars];
  next->StopAllActions();
  // A jump stopped halfway leaves the button above its place, so it is put back before the new
  // loop starts.
  next->set_position(kButtonPos[info_.stars]);
  next->RunAction(engine::RepeatForever::create(
      engine::JumpBy::create(2.0f, engine::Point(0, 0), 15, 4)));
}

void SelectLayer::SetNodeVisible(engine::Node* node, bool visible) {
  node->set_visible(visible);
  if (visible) MusicUtil::PlayEffectMusic(kUnlockSound);
}

// Plays the unlock of difficulty index + 1, whose button init has already opened because the stars
// suffice. A grey cover hides the open picture until the padlock has shaken and burst; when the
// cover has faded, BeginTipAnimation takes over.
void SelectLayer::RunUnlockAnimation(int index) {
  const int d = index + 1;
  if (!datamanager::GetIsShowNextDifTip()) {
    datamanager::SaveIsShowNextDifTip();
    AddTip("Defeat stronger enemies win double diamons.", engine::Point(400, 100),
           engine::TextAlignment::kCenter, 0);
  }
  engine::MenuItemSprite* button = items_[d];
  button->set_normal_image(SpriteUtil::GetSprite(util::Format("introduce/%d.png", d + 1)));
  button->set_selected_image(SpriteUtil::GetSprite(util::Format("introduce/%d.png", d + 1)));
  const engine::Point centre = kButtonPos[d];
  engine::Sprite* cover = SpriteUtil::GetSprite(util::Format("introduce/s-%d.png", d + 1));
  cover->set_position(centre);
  AddChild(cover, kLockZ - 1);
  engine::Sprite* padlock = lock(d);
  const float step = 3 * WindowUtil::scale_x;
  std::vector<engine::FiniteTimeAction*> shakes = {
      engine::CallFunc::create([this, padlock] { SetNodeVisible(padlock, true); })};
  for (int k = 0; k < 4; ++k) {
    // The four offsets add up to zero, so the padlock ends each round where it began. Four rounds
    // of four moves at 0.05 seconds take 0.8 seconds, the delay after which the burst appears.
    for (float dx : {-step, step, step, -step}) {
      shakes.push_back(engine::MoveBy::create(0.05f, engine::Point(dx, 0)));
    }
  }
  shakes.push_back(engine::Hide::create());
  padlock->RunAction(engine::Sequence::create(shakes));
  engine::Sprite* burst =
      SpriteUtil::GetSprite("introduce/unlock_level/unlock_level0000.png");
  burst->set_position(centre + engine::Point(0, 20));
  burst->set_visible(false);
  AddChild(burst, kLockZ + 1);
  burst->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(0.8f),
       engine::CallFunc::create([this, burst] { SetNodeVisible(burst, true); }),
       engine::Animate::create(
           AnimateUtil::GetAnimation("introduce/unlock_level/unlock_level000", 9, 0.1333f, 0)),
       engine::Hide::create()}));
  cover->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(1.0667f),
       engine::Spawn::create({engine::ScaleBy::create(0.4f, 1.3f), engine::FadeOut::create(0.4f)}),
       engine::Hide::create(), engine::CallFunc::create([this] { BeginTipAnimation(); })}));
  button->set_callback([this](engine::Ref* item) { BeginGame(item); });
  // Written while the animation has only begun, so leaving the screen halfway doesn't make it play
  // again on the next visit.
  ReaderWriter::SaveIntegerToXML(datamanager::LevelDifficultyKey(info_.level), index + 1);
  ReaderWriter::Flush();
}

void SelectLayer::BeginGame(engine::Ref* item) {
  auto* pressed = dynamic_cast<engine::MenuItemSprite*>(item);
  // Anything but a button as sender is refused, because the difficulty is read from its tag.
  if (started_ || closing_ || !pressed) return;
  started_ = true;
  datamanager::SaveEnterGameTimes();
  menu_->set_enabled(false);
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  difficulty_ = std::clamp(pressed->tag() - 1, 0, 2);
  pressed->StopAllActions();
  // Spent before ShowEnergy, so the counter already shows the lower amount while the drop flies.
  datamanager::SpendEnergyUnit();
  ShowEnergy();
  // Without the energy bar there is nowhere for a drop to fly from, so the battle opens at once.
  if (!info_.show_energy) {
    GoToGamePage();
    return;
  }
  RunDropAnimation(pressed->position());
}

// Five sprites run side by side on one clock. A drop and a light flare at the energy bar, a second
// drop sets off at 0.4 seconds and reaches the target at 0.8, and there the flare repeats with the
// circle and the big drop. The big drop fades until 1.2 seconds and then calls GoToGamePage, so
// changing the timing of that sequence also changes when the battle starts.
void SelectLayer::RunDropAnimation(const engine::Point& target) {
  auto grow_out = [](float scale) {
    return engine::Spawn::create({engine::ScaleTo::create(0.16f, scale), engine::FadeOut::create(0.16f)});
  };
  engine::Sprite* drop = SpriteUtil::GetSprite("ls/drop.png");
  drop->set_position(kDropStart);
  AddChild(drop, kTopZ);
  drop->RunAction(engine::Sequence::create(
      {grow_out(1.3f), engine::DelayTime::create(0.64f), engine::Place::create(target),
       engine::ScaleTo::create(0, 0.625f), engine::FadeIn::create(0), engine::Show::create(),
       grow_out(0.875f)}));
  engine::Sprite* light = SpriteUtil::GetSprite("ls/difficulty/lightcircle.png");
  light->set_position(kDropStart);
  AddChild(light, kTopZ);
  light->RunAction(engine::Sequence::create(
      {grow_out(1.9f), engine::DelayTime::create(0.64f), engine::Place::create(target),
       engine::ScaleTo::create(0, 1.0f), engine::FadeIn::create(0), engine::Show::create(),
       grow_out(2.9f)}));
  engine::Sprite* flying = SpriteUtil::GetSprite("ls/drop.png");
  flying->set_position(kDropStart);
  AddChild(flying, kTopZ);
  flying->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(0.4f), engine::MoveTo::create(0.4f, target),
       engine::DelayTime::create(0.12f), engine::Hide::create()}));
  engine::Sprite* circle = SpriteUtil::GetSprite("ls/difficulty/circle/circle0.png");
  circle->set_position(target);
  circle->set_visible(false);
  AddChild(circle, kTopZ);
  circle->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(0.8f), engine::Show::create(),
       engine::Animate::create(AnimateUtil::GetAnimation("ls/difficulty/circle/circle", 10, 0.04f, 0)),
       engine::Hide::create()}));
  engine::Sprite* big = SpriteUtil::GetSprite("ls/difficulty/bigdrop.png");
  big->set_position(target);
  big->set_visible(false);
  AddChild(big, kTopZ);
  big->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(0.8f), engine::Show::create(),
       engine::Spawn::create({engine::ScaleTo::create(0.4f, 1.3f),
                              engine::RotateTo::create(0.4f, -270),
                              engine::FadeOut::create(0.4f)}),
       engine::Hide::create(), engine::CallFunc::create([this] { GoToGamePage(); })}));
}

void SelectLayer::GoToGamePage() {
  // The screen stays, its menu disabled, until the battle replaces the scene: a press on what
  // lies beneath cannot start or spend anything more in the meantime.
  sceneflow::OpenBattle(info_.witch ? info_.witch->id() : 0, info_.level, difficulty_);
}

void SelectLayer::Back(engine::Ref*) {
  if (started_ || closing_) return;
  closing_ = true;
  engine::KeepAlive keep(this);
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  // The companion node on the parent is removed first, while parent() still leads to it; after
  // RemoveFromParent that link is gone.
  if (engine::Node* owner = parent()) owner->RemoveChildByTag(kParentChildToRemoveTag);
  RemoveFromParent();
  auto* center = engine::NotificationCenter::SharedInstance();
  // Posted after the removal, so observers act on a map that no longer has this screen on it.
  center->PostNotification(notify::kSetScoreMenu);
  center->PostNotification(notify::kSetControlButtonTouchable);
}
