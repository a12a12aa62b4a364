/*
 * Runs the upgrade page for one witch: seven skill rows, the diamond count and arrows to browse
 * the witches. A touch on a row goes through TouchBegan to OpenDialog, which remembers the row in
 * selected_row_ and asks the question. When the payment notification arrives, OnPayResult raises
 * that row's skill and refills it. Browse switches witch_ at once but refills the rows only when
 * they have slid out. leaving_ blocks touches, browsing and a second way back once the page is
 * closing.
 */
#include "upgrade/upgradepage.h"

#include <climits>

#include "data/config.h"
#include "data/datamanager.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/touch.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "levelpage/clevelscene.h"
#include "shell/notificationnames.h"
#include "shell/sceneflow.h"
#include "upgrade/skillitem.h"
#include "upgrade/upgradedialog.h"
#include "util/encodeutil.h"
#include "util/jniutil/jniutil.h"
#include "util/menuutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"
#include "witch/witchmanager.h"

namespace {

// Rows 0 to 2 passive skills 0 to 2, rows 3 to 5 active skills 0 to 2, row 6 passive skill 3.
const engine::Point kRowPos[UpgradePage::kRows] = {{-360, 380}, {-360, 280}, {-360, 180},
                                                   {-120, 380}, {-120, 265}, {-120, 150},
                                                   {-360, 80}};
// Distance the left-hand parts travel, before scaling. They are placed this far left of their
// resting place: row 0 starts at -360 and comes to rest at 140.
constexpr float kSlide = 500;
// One below the dialog, which takes the highest value.
constexpr int kWitchZ = INT_MAX - 1;
// Above the witch and the browse buttons, so nothing covers the question.
constexpr int kDialogZ = INT_MAX;
constexpr char kSelectSound[] = "music/menuselect.ogg";

bool IsActiveRow(int row) {
  return row >= 3 && row <= 5;
}

// Meant for passive rows only: 0, 1 and 2 stand for themselves and 6 becomes 3. An active row
// would come back unchanged, so callers check IsActiveRow first.
int PassiveOf(int row) {
  return row == 6 ? 3 : row;
}

// Lets one arrow picture serve both directions.
engine::Sprite* Mirrored(const char* frame, bool mirrored) {
  engine::Sprite* sprite = SpriteUtil::GetSprite(frame);
  sprite->set_flip_x(mirrored);
  return sprite;
}

}  // namespace

engine::Scene* UpgradePage::scene(Witch* witch, int front_page) {
  return sceneflow::SceneWith(create(witch, front_page));
}

UpgradePage* UpgradePage::create(Witch* witch, int front_page) {
  return engine::InitAndAutorelease(new UpgradePage(), witch, front_page);
}

engine::Point UpgradePage::WitchPosition(int witch) {
  // Resting places before scaling; callers multiply by the window scale. A number outside the
  // table is clamped, so -1 uses entry 0 and 7 uses entry 3.
  static const engine::Point kPos[4] = {{635, 240}, {660, 240}, {640, 240}, {655, 240}};
  return kPos[witch < 0 ? 0 : (witch > 3 ? 3 : witch)];
}

bool UpgradePage::init(Witch* witch, int front_page) {
  // A null witch is refused before anything is built, since the code below uses it without further
  // checks.
  if (!witch || !engine::Layer::init()) return false;
  witch_ = witch;
  front_page_ = front_page;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  // Builds a new action at each call, so that every node has its own.
  const auto slide_in = [sx] { return engine::MoveBy::create(kSlideSeconds, engine::Point(kSlide * sx, 0)); };

  engine::Sprite* background = engine::Sprite::create("game_bg.png");
  background->set_position(WindowUtil::width / 2, WindowUtil::height / 2);
  background->set_scale(sx, sy);
  AddChild(background, -1);
  skill_panel_ = SpriteUtil::GetSprite("upgrade/skillbg.png");
  skill_panel_->set_position(-255 * sx, WindowUtil::height / 2);
  skill_panel_->set_scale(sx, sy);
  AddChild(skill_panel_);
  skill_panel_->RunAction(slide_in());
  witch_sprite_ = SpriteUtil::GetSprite(util::Format("allwitch/witch_%d_laugh.png", witch_->id()));
  const engine::Point at = WitchPosition(witch_->id());
  // Starts 400 to the right of its place and slides back by the same amount: witch 0 goes from
  // 1035 to 635.
  witch_sprite_->set_position((at.x + 400) * sx, at.y * sy);
  witch_sprite_->set_scale(sx, sy);
  witch_sprite_->set_flip_x(witch_->id() == 0);
  AddChild(witch_sprite_, kWitchZ);
  witch_sprite_->RunAction(engine::MoveBy::create(kSlideSeconds, engine::Point(-400 * sx, 0)));

  engine::MenuItemSprite* back = MenuUtil::GetItem("ls/gobacknormal.png", "ls/gobackselect.png",
                                                   1.0f, [this](engine::Ref* s) { GoBack(s); });
  back->set_position(765 * sx, 445 * sy);
  back->set_scale(bs);
  back_menu_ = engine::Menu::create({back});
  back_menu_->set_position(engine::Point());
  AddChild(back_menu_, 2);

  coin_panel_ = SpriteUtil::GetSprite("ls/coinbg.png");
  coin_panel_->set_position(-130 * sx, 52 * sy);
  coin_panel_->set_scale(bs);
  AddChild(coin_panel_, 1);
  coin_panel_->RunAction(slide_in());
  diamond_label_ = engine::LabelAtlas::create("0", "font/all_number.png", 22, 22, '0');
  diamond_label_->set_anchor_point(engine::Point(0.5f, 0.5f));
  diamond_label_->set_scale(0.8f * bs);
  // The label is not a child of the panel, so it gets the same starting point and the same slide
  // to stay on top of it.
  diamond_label_->set_position(coin_panel_->position());
  AddChild(diamond_label_, 2);
  diamond_label_->RunAction(slide_in());
  // Fills in the real count at once; later changes come by notification. The argument is ignored.
  RefreshDiamonds(0);

  const engine::Point plate(665 * sx, 40 * sy);
  engine::Sprite* name_plate = SpriteUtil::GetSprite("upgrade/witchname.png");
  name_plate->set_position(plate);
  name_plate->set_scale(bs);
  AddChild(name_plate, kWitchZ);
  name_label_ = engine::LabelTTF::create(EncodeUtil::GBToUTF8(config::GetWitchName(witch_->id())),
                                         "font/fzzzh.ttf", 20);
  name_label_->set_position(plate);
  name_label_->set_scale(bs);
  AddChild(name_label_, kWitchZ);
  // These still arrows stand at the same two places as the buttons made below, so when a button is
  // hidden at either end of the list its dim arrow remains.
  for (float side : {-1.0f, 1.0f}) {
    engine::Sprite* deco = Mirrored("upgrade/u_next.png", side < 0);
    deco->set_position(plate + engine::Point(side * 110 * sx, 0));
    deco->set_scale(bs);
    AddChild(deco, kWitchZ);
  }
  left_item_ = engine::MenuItemSprite::create(Mirrored("upgrade/next.png", true),
                                              Mirrored("upgrade/u_next.png", true),
                                              [this](engine::Ref* s) { go_left_witch(s); });
  left_item_->set_position(plate + engine::Point(-110 * sx, 0));
  left_item_->set_scale(bs);
  // At the first witch there is nothing to the left, and likewise nothing to the right at the
  // last.
  left_item_->set_visible(witch_->id() > 0);
  right_item_ = engine::MenuItemSprite::create(Mirrored("upgrade/next.png", false),
                                               Mirrored("upgrade/u_next.png", false),
                                               [this](engine::Ref* s) { go_right_witch(s); });
  right_item_->set_position(plate + engine::Point(110 * sx, 0));
  right_item_->set_scale(bs);
  right_item_->set_visible(witch_->id() < kLastBrowsableWitch);
  engine::Menu* browse = engine::Menu::create({left_item_, right_item_});
  browse->set_position(engine::Point());
  AddChild(browse, kWitchZ);

  for (int i = 0; i < kRows; ++i) {
    // All rows are created before FillRows runs, because it goes through the whole array without
    // null checks.
    rows_[i] = SkillItem::create();
    rows_[i]->set_position(kRowPos[i].x * sx, kRowPos[i].y * sy);
    rows_[i]->set_scale(sx, sy);
    // Active rows are drawn above passive ones where their parts overlap.
    AddChild(rows_[i], IsActiveRow(i) ? 1 : 0);
    rows_[i]->RunAction(slide_in());
  }
  FillRows();
  set_keypad_enabled(true);
  return true;
}

void UpgradePage::FillRows() {
  for (int i = 0; i < kRows; ++i) {
    if (IsActiveRow(i)) {
      // Rows 3, 4 and 5 hold active skills 0, 1 and 2.
      rows_[i]->SetWithActiveSkill(witch_, i - 3);
    } else {
      rows_[i]->SetWithPassiveSkill(witch_, PassiveOf(i));
    }
  }
}

void UpgradePage::OnEnter() {
  engine::Layer::OnEnter();
  util::jniutil::CppCallJavaMethod(6, "i", "4");
  auto* center = engine::NotificationCenter::SharedInstance();
  // Observers are tied to entering and leaving, not to init, so a page that is covered and later
  // shown again registers anew after OnExit removed it.
  center->AddObserver(this, &UpgradePage::RefreshDiamonds, notify::kDiamondChangeName);
  center->AddObserver(this, &UpgradePage::OnPayResult, notify::kQueryPayResultName);
  MusicUtil::set_is_should_replay_music(true);
  MusicUtil::PlayBackgroundMusic("music/maintheme.ogg", true);
  set_touch_priority(-1);
  set_swallows_touches(true);
  set_touch_enabled(true);
}

void UpgradePage::OnExit() {
  engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
  set_touch_enabled(false);
  engine::Layer::OnExit();
}

void UpgradePage::RefreshDiamonds(uintptr_t) {
  // Reads the count itself instead of trusting the notification's value, so it can be called
  // directly as well.
  diamond_label_->set_string(util::Format("%d", datamanager::CoinManager::GetCoinNum()));
}

bool UpgradePage::TouchBegan(engine::Touch* touch) {
  // While the dialog is visible, including the moment of the success picture, rows do not react,
  // so selected_row_ cannot change under an open question.
  if (leaving_ || (upgrade_dialog_ && upgrade_dialog_->visible())) return false;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const engine::Point point = ConvertToNodeSpace(touch->location());
  for (int i = 0; i < kRows; ++i) {
    // Taken afresh for each touch, so it follows a row that is still sliding.
    engine::Rect box = rows_[i]->bounding_box();
    // The box grows to the left, downwards and upwards. At scale 1, one from 140 to 340 across
    // becomes 125 to 340, and one from 380 to 460 in height becomes 377 to 467. The right edge
    // stays, since the width grows by just what the origin moved.
    box.origin = box.origin - engine::Point(15 * sx, 3 * sy);
    box.size.width += 15 * sx;
    box.size.height += 10 * sy;
    if (!box.ContainsPoint(point)) continue;
    OpenDialog(i);
    // The touch is claimed even when OpenDialog declines a locked row.
    return true;
  }
  return false;
}

void UpgradePage::OpenDialog(int row) {
  // A locked witch or skill gets neither sound nor question, and selected_row_ keeps its old
  // value.
  if (!witch_->unlocked()) return;
  if (IsActiveRow(row) && !witch_->skill_unlocked(row - 3)) return;
  MusicUtil::PlayEffectMusic(kSelectSound);
  // The pay result carries no row, so OnPayResult relies on this.
  selected_row_ = row;
  // Made on first use and kept for later questions; ShowWithMode resets it each time.
  if (!upgrade_dialog_) {
    upgrade_dialog_ = UpgradeDialog::create();
    AddChild(upgrade_dialog_, kDialogZ);
  }
  const int w = witch_->id();
  const int diamonds = datamanager::CoinManager::GetCoinNum();
  if (!IsActiveRow(row)) {
    const int i = PassiveOf(row);
    const int level = witch_->GetPassiveSkill(i);
    // Checked before any price or next value is looked up, because the lines below ask for level +
    // 1.
    if (level >= 7) {
      upgrade_dialog_->ShowWithMode(UpgradeDialog::kMessage, 0, "You cannot upgrade this.");
      return;
    }
    const int cost = config::GetPassiveUpgradeCost(w, i, level);
    // An exact match is enough: at a cost of 100, 99 diamonds are refused and 100 lead to the
    // question.
    if (diamonds < cost) {
      upgrade_dialog_->ShowWithMode(UpgradeDialog::kNotEnoughDiamonds, cost, "Insufficient Diamonds");
      return;
    }
    const std::string name = EncodeUtil::GBToUTF8(SkillItem::kPassiveNames[i]);
    upgrade_dialog_->ShowWithMode(
        UpgradeDialog::kConfirm, cost,
        util::Format("Whether use %d diamants\nto upgrade %s?\n\n%s: %d->%d", cost, name.c_str(),
                     name.c_str(), config::GetPassiveForceValue(w, i, level),
                     config::GetPassiveForceValue(w, i, level + 1)));
    return;
  }
  const int k = row - 3;
  const int level = witch_->GetActiveSkill(k);
  if (level >= 3) {
    upgrade_dialog_->ShowWithMode(UpgradeDialog::kMessage, 0, "You cannot upgrade this.");
    return;
  }
  const int cost = config::GetActiveUpgradeCost(w, k, level);
  if (diamonds < cost) {
    upgrade_dialog_->ShowWithMode(UpgradeDialog::kNotEnoughDiamonds, cost, "Insufficient Diamonds");
    return;
  }
  // Only the leading text passes through Format; the configured name and effect are appended
  // afterwards, so a percent sign in them is not read as a format code.
  upgrade_dialog_->ShowWithMode(
      UpgradeDialog::kConfirm, cost,
      util::Format("You need %d diamants\nto upgrade this skill.\nDo you want to proceed?\n\n",
                   cost) +
          config::GetActiveSkill(w, k, 0) +
          EncodeUtil::ConvertInfoStr(config::GetActiveSkill(w, k, 1),
                                     {config::GetActiveForceValue(w, k, level),
                                      config::GetActiveForceValue(w, k, level + 1)}));
}

void UpgradePage::OnPayResult(uintptr_t object) {
  // The dialog listens to the same notification but does not change its mode there, so this test
  // holds whichever of the two is called first.
  if (object != 1 || !upgrade_dialog_ || upgrade_dialog_->mode() == UpgradeDialog::kMessage) return;
  SkillItem* item = rows_[selected_row_];
  item->RunSuccAnimation();
  WitchManager* roster = WitchManager::SharedInstance();
  if (!IsActiveRow(selected_row_)) {
    const int i = PassiveOf(selected_row_);
    // The witch is updated first because the refill reads the new level from it.
    roster->UpdatePassiveSkill(witch_, i, witch_->GetPassiveSkill(i) + 1);
    // Must stand between the update and the refill: without it the level number would jump at once
    // instead of waiting for its delayed step.
    item->set_level_pending(true);
    item->SetWithPassiveSkill(witch_, i);
    return;
  }
  const int k = selected_row_ - 3;
  roster->UpdateActiveSkill(witch_, k, witch_->GetActiveSkill(k) + 1);
  item->set_level_pending(true);
  // All three active rows are refilled, so one whose skill_unlocked answer changed with this
  // purchase shows it straight away. Only the bought row has a pending level; the others print
  // theirs directly.
  for (int r = 3; r <= 5; ++r) rows_[r]->SetWithActiveSkill(witch_, r - 3);
}

void UpgradePage::go_left_witch(engine::Ref*) {
  if (witch_->id() > 0) Browse(witch_->id() - 1);
}

void UpgradePage::go_right_witch(engine::Ref*) {
  if (witch_->id() < kLastBrowsableWitch) Browse(witch_->id() + 1);
}

void UpgradePage::Browse(int witch) {
  if (leaving_) return;
  MusicUtil::PlayEffectMusic(kSelectSound);
  // Changed before the animation ends, so the next press counts on from the new witch and not from
  // the one still on screen.
  witch_ = WitchManager::SharedInstance()->GetWitch(witch);
  // The end buttons follow the witch at once, so a quick second press cannot pass the ends.
  left_item_->set_visible(witch > 0);
  right_item_->set_visible(witch < kLastBrowsableWitch);
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const engine::Point at = WitchPosition(witch);
  // A second press cuts the first slide short. The sprite uses absolute targets, so it finds its
  // proper place from wherever it was stopped.
  witch_sprite_->StopAllActions();
  witch_sprite_->RunAction(engine::Sequence::create(
      {engine::MoveTo::create(kSlideSeconds, engine::Point((at.x + 400) * sx, at.y * sy)),
       engine::CallFunc::create([this, witch] {
         // The picture and name change at the outer end of the slide, after the old witch has
         // moved out. The number is captured by value, so this step does not depend on what witch_
         // holds by then.
         witch_sprite_->set_display_frame_name(
             util::Format("allwitch/witch_%d_laugh.png", witch));
         witch_sprite_->set_flip_x(witch == 0);
         name_label_->set_string(EncodeUtil::GBToUTF8(config::GetWitchName(witch)));
       }),
       engine::MoveTo::create(kSlideSeconds, engine::Point(at.x * sx, at.y * sy))}));
  // One trip adds up to zero, -500 and then +500 before scaling, so the parts end where they
  // began. These nodes' other actions are not stopped: cutting a relative move halfway would leave
  // a part out of place.
  auto out_and_back = [sx] {
    return engine::Sequence::create(
        {engine::MoveBy::create(kSlideSeconds, engine::Point(-kSlide * sx, 0)),
         engine::MoveBy::create(kSlideSeconds, engine::Point(kSlide * sx, 0))});
  };
  for (engine::Node* node : {static_cast<engine::Node*>(skill_panel_),
                             static_cast<engine::Node*>(coin_panel_),
                             static_cast<engine::Node*>(diamond_label_)}) {
    node->RunAction(out_and_back());
  }
  for (SkillItem* item : rows_) item->RunAction(out_and_back());
  // Timed to the end of the outward half, when the rows are at their farthest left. FillRows reads
  // witch_ when it fires, so it shows the witch chosen last.
  ScheduleOnce("refill", [this](float) { FillRows(); }, kSlideSeconds);
}

void UpgradePage::KeyBackClicked() {
  // The key does the same as the back button, and GoBack does not use its sender, so null will do.
  if (back_menu_->enabled()) GoBack(nullptr);
}

void UpgradePage::GoBack(engine::Ref*) {
  if (leaving_) return;
  // Set before any scene change, so a second press cannot pop another scene off the stack.
  leaving_ = true;
  back_menu_->set_enabled(false);
  MusicUtil::PlayEffectMusic(kSelectSound);
  engine::Director* director = engine::Director::SharedInstance();
  // On a guided first start the way back ends that mode and opens the map directly, without
  // looking at the scene stack. The flag is cleared before the map is opened.
  if (datamanager::FirstGameManager::IsFirstStart()) {
    datamanager::FirstGameManager::SetIsFirstStart(false);
    datamanager::FirstGameManager::HasPresentDiamond();
    CLevelScene::RunLevelScene();
    return;
  }
  // A page with nothing beneath it (a developer's start) leads to the map rather than out.
  if (director->scene_stack_size() <= 1) {
    sceneflow::OpenLevelMap();
    return;
  }
  director->PopScene();
}
