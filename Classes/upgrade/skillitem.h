/*
 * Declares a reusable row: create it once, then call one of the two SetWith methods whenever the
 * witch or a level changes. After a purchase, update the witch, call set_level_pending(true) and
 * only then refill.
 */
#pragma once

#include "engine/scene/layer.h"

class Witch;

namespace engine {
class LabelAtlas;
class LabelTTF;
class Sprite;
}  // namespace engine

// One row of the upgrade page: a skill's icon, name, level, what the next level does and what
// it costs, with the upgrade sign (pulsing while an upgrade is possible) and the success
// animation of a purchase.
class SkillItem : public engine::Layer {
 public:
  // Seconds between the refill after a purchase and the change of the level number.
  static constexpr float kLevelStepDelay = 0.8f;
  static const char* const kPassiveNames[4];

  static SkillItem* create();
  bool init() override;

  void SetWithActiveSkill(Witch* witch, int skill);
  void SetWithPassiveSkill(Witch* witch, int skill);
  void RunSuccAnimation();
  // Timer callback that ends the pending state; ShowLevel schedules it.
  void ChangeLevelLabel(float dt);

  // Has to be set before the refill, because ShowLevel reads it there.
  void set_level_pending(bool pending) { level_pending_ = pending; }
  bool level_pending() const { return level_pending_; }
  engine::LabelAtlas* level_label() const { return level_label_; }
  engine::LabelTTF* name_label() const { return name_label_; }
  engine::LabelTTF* cost_label() const { return cost_label_; }
  engine::LabelTTF* effect_label() const { return effect_label_; }
  engine::LabelTTF* done_label() const { return done_label_; }
  engine::Sprite* upgrade_mark() const { return upgrade_mark_; }
  engine::Sprite* lock_bg() const { return lock_bg_; }
  engine::Sprite* gold_icon() const { return gold_icon_; }
  bool mark_pulsing() const;

 private:
  SkillItem() = default;

  void ShowLevel(int level);
  void SetMark(bool coloured, bool visible, bool pulsing);
  void ShowCost(bool shown);

  // These pointers are filled by init, which adds each node as a child; the fills use them without
  // null checks.
  engine::Sprite* background_ = nullptr;
  engine::Sprite* active_tag_ = nullptr;
  engine::Sprite* icon_frame_ = nullptr;
  engine::Sprite* icon_ = nullptr;
  engine::Sprite* lock_bg_ = nullptr;
  engine::LabelTTF* name_label_ = nullptr;
  engine::Sprite* level_plate_ = nullptr;
  engine::LabelAtlas* level_label_ = nullptr;
  engine::Sprite* gold_icon_ = nullptr;
  engine::LabelTTF* cost_label_ = nullptr;
  engine::LabelTTF* effect_label_ = nullptr;
  engine::Sprite* upgrade_mark_ = nullptr;
  engine::LabelTTF* desc_label_ = nullptr;
  engine::LabelTTF* done_label_ = nullptr;
  engine::Sprite* succ_anim_ = nullptr;
  bool level_pending_ = false;
  // The number on display, one above the stored level; it lags behind while level_pending_ is set.
  int shown_level_ = 0;
};
