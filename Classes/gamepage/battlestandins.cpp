#include "gamepage/battlestandins.h"

#include <algorithm>

#include "data/config.h"
#include "engine/action/actions.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/proplayer.h"
#include "shell/notificationnames.h"
#include "util/windowutil.h"
#include "witch/commonwitch.h"
#include "witch/witch.h"

namespace {

constexpr float kKnifeSeconds = 0.6f;
constexpr float kLockSeconds = 0.5f;
constexpr float kBookSeconds = 0.8f;
constexpr float kResultDelay = 0.2f;
constexpr float kBarWidth = 280;
constexpr int kRingSize = 40;

HandCuffInfo lock_ring[kRingSize];
int lock_index = 0;

}  // namespace

StandInBar* StandInBar::create(int maximum, int result, bool mirrored) {
  StandInBar* bar = new StandInBar();
  bar->init();
  bar->half_hp_ = std::max(1, maximum / 2);
  bar->hp_ = std::min(maximum, 2 * bar->half_hp_);
  bar->result_ = result;
  bar->mirrored_ = mirrored;
  bar->strip_ = engine::LayerColor::create(engine::Color4B(220, 40, 60, 255), kBarWidth, 18);
  bar->AddChild(bar->strip_);
  bar->Refresh();
  bar->Autorelease();
  return bar;
}

int StandInBar::AddProgress(int amount) {
  const int before = hp_;
  hp_ = std::clamp(hp_ + amount, 0, 2 * half_hp_);
  Refresh();
  return hp_ - before;
}

int StandInBar::SubProgress(int amount) {
  const int before = hp_;
  hp_ = std::clamp(hp_ - amount, 0, 2 * half_hp_);
  Refresh();
  if (hp_ == 0) {
    RunAction(engine::Sequence::create(
        {engine::DelayTime::create(kResultDelay), engine::CallFunc::create([this] {
           if (hp_ == 0) {
             engine::NotificationCenter::SharedInstance()->PostNotification(
                 notify::kGameResult, static_cast<uintptr_t>(result_));
           }
         })}));
  }
  return before - hp_;
}

float StandInBar::GetRemainderPercent() const {
  return static_cast<float>(hp_) / static_cast<float>(2 * half_hp_);
}

engine::Point StandInBar::GetHPPosition() const {
  return GetPosOfPercent(GetRemainderPercent());
}

engine::Point StandInBar::GetPosOfPercent(float percent) const {
  const float x = mirrored_ ? 460 + kBarWidth * percent : 60 + kBarWidth * (1 - percent);
  return engine::Point(x * WindowUtil::scale_x, 455 * WindowUtil::scale_y);
}

void StandInBar::Refresh() {
  const float percent = GetRemainderPercent();
  strip_->set_scale_x(WindowUtil::scale_x * percent);
  strip_->set_scale_y(WindowUtil::scale_y);
  const float left = mirrored_ ? 460 : 60 + kBarWidth * (1 - percent);
  strip_->set_position(engine::Point(left * WindowUtil::scale_x, 446 * WindowUtil::scale_y));
}

StandInSections* StandInSections::create(Witch* witch, bool with_button) {
  StandInSections* sections = new StandInSections();
  sections->init();
  int open = 0;
  for (int k = 0; k < Witch::kActiveSkillCount; ++k) {
    if (witch && witch->skill_unlocked(k)) ++open;
  }
  sections->max_skill_value_ = kPointsPerSection * open;
  if (with_button) {
    auto* item = engine::MenuItemImage::create("prop/skillplate.png", "prop/skillplate.png",
                                               [sections](engine::Ref*) { sections->Click(); });
    item->set_position(sections->GetRingCenter());
    item->set_scale(WindowUtil::button_scale);
    engine::Menu* menu = engine::Menu::create({item});
    menu->set_position(engine::Point(0, 0));
    sections->AddChild(menu);
  }
  sections->Autorelease();
  return sections;
}

void StandInSections::AddSkillValue(int amount) {
  skill_value_ = std::min(skill_value_ + amount, max_skill_value_);
}

void StandInSections::UseSkill() {
  if (!is_end_game_) skill_value_ %= kPointsPerSection;
}

engine::Point StandInSections::GetRingCenter() const {
  return engine::Point(700 * WindowUtil::scale_x, 130 * WindowUtil::scale_y);
}

void StandInSections::Click() {
  if (is_end_game_ || !touch_able_) return;
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kClickSection);
  UseSkill();
}

StandInHandler::StandInHandler(PropLayer* owner, bool player) : owner_(owner), player_(player) {}

void StandInHandler::Later(float seconds, Landing landing) {
  owner_->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(landing))}));
}

void StandInHandler::RunAnimation(const Prop* prop, const engine::Point& centre) {
  PropLayer* owner = owner_;
  PropLayer* oppo = owner_->oppo_layer();
  const bool strong = prop->is_strong();
  switch (prop->kind()) {
    case kBook:
      if (player_) {
        Later(kBookSeconds, [owner, strong] { owner->AddSkillValue(strong); });
      } else {
        owner->AddSkillValue(strong);
      }
      break;
    case kBottle:
      Later(kKnifeSeconds, [owner, strong] { owner->AddHPValue(strong); });
      break;
    case kDiamond:
      if (player_) {
        Later(kKnifeSeconds, [strong] {
          engine::NotificationCenter::SharedInstance()->PostNotification(notify::kAddCoin,
                                                                         uintptr_t{strong});
        });
      }
      break;
    case kKnife:
    case kKey: {
      if (!oppo) break;
      const bool hard = strong || prop->kind() == kKey;
      // The knife carries its volley's rolls to its landing.
      const bool crit = owner->is_crit();
      const bool hide = oppo->is_hide();
      RunKnifeAnimation(centre, [owner, oppo, hard, crit, hide] {
        const bool was_crit = owner->is_crit();
        const bool was_hide = oppo->is_hide();
        owner->set_is_crit(crit);
        oppo->set_is_hide(hide);
        oppo->SubHPValue(hard);
        owner->set_is_crit(was_crit);
        oppo->set_is_hide(was_hide);
      });
      break;
    }
    case kHandcuff: {
      if (!oppo) break;
      HandCuffInfo* info = &lock_ring[lock_index];
      lock_index = (lock_index + 1) % kRingSize;
      oppo->GetLockInfo(info);
      info->is_strong = strong;
      Later(kLockSeconds, [oppo, info] { oppo->LockPropWithInfo(info); });
      break;
    }
    default:
      break;
  }
}

void StandInHandler::RunKnifeAnimation(const engine::Point&, Landing hit) {
  Later(kKnifeSeconds, std::move(hit));
}

StandInOverlay* StandInOverlay::create(const engine::Color4B& colour, const std::string& title,
                                       const std::vector<Button>& buttons) {
  StandInOverlay* overlay = new StandInOverlay();
  overlay->InitWithColor(colour, WindowUtil::width, WindowUtil::height);
  engine::LabelTTF* label = engine::LabelTTF::create(title, "font/fzzzh.ttf", 40);
  label->set_position(engine::Point(WindowUtil::width / 2, WindowUtil::height * 0.65f));
  overlay->AddChild(label);
  std::vector<engine::MenuItem*> items;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string name = buttons[i].notification;
    auto* item = engine::MenuItemImage::create(buttons[i].picture, buttons[i].picture,
                                               [name](engine::Ref*) {
                                                 engine::NotificationCenter::SharedInstance()
                                                     ->PostNotification(name);
                                               });
    const float step = WindowUtil::width / static_cast<float>(buttons.size() + 1);
    item->set_position(engine::Point(step * static_cast<float>(i + 1), WindowUtil::height * 0.3f));
    item->set_scale(WindowUtil::button_scale);
    items.push_back(item);
  }
  overlay->menu_ = engine::Menu::create(items);
  overlay->menu_->set_position(engine::Point(0, 0));
  overlay->AddChild(overlay->menu_);
  overlay->Autorelease();
  return overlay;
}

void StandInAngerAttack(PropLayer* side, int force) {
  PropLayer* oppo = side->oppo_layer();
  PropHandler* handler = side->prop_handler();
  int count = 0;
  for (int x = 0; x < PropLayer::kSize; ++x) {
    for (int y = 0; y < PropLayer::kSize; ++y) {
      if (side->prop_at(x, y)->kind() != kKnife) continue;
      side->MarkForSkill(x, y);
      ++count;
      if (!handler || !oppo) continue;
      handler->RunKnifeAnimation(side->center_position(x, y), [side, oppo, force] {
        if (!side->is_end_game()) oppo->LoseHP(force);
      });
    }
  }
  side->displaySkillHurt(count * force);
  side->RemoveSkillMarked();
}

StandInWitch* StandInWitch::Roster(int index) {
  static StandInWitch* roster[config::kWitchNum] = {};
  if (index < 0 || index >= config::kWitchNum) index = 0;
  if (!roster[index]) {
    roster[index] = new StandInWitch();
    roster[index]->set_id(index);
    roster[index]->set_unlocked(index == 0);
    roster[index]->set_skill_unlocked(0, true);
  }
  return roster[index];
}

Witch* StandInWitch::ForOpponent(int level) {
  if (config::IsInPlainAI(level)) return new CommonWitch();
  auto* witch = new StandInWitch();
  witch->set_id(config::GetWitchAIValue(level, 10) - 1);
  for (int k = 0; k < kActiveSkillCount; ++k) {
    witch->set_skill_unlocked(k, true);
    witch->set_active_skill(k, config::GetWitchAIValue(level, 11 + k) - 1);
  }
  return witch;
}
