#pragma once

#include <cstdint>
#include <string>

#include "engine/layout/layoutowner.h"
#include "engine/scene/controlbutton.h"
#include "engine/scene/layer.h"
#include "gamepage/cawarddialog.h"

namespace engine {
class LabelAtlas;
class Sprite;
}  // namespace engine

// The strip inside the level map's scroll view: the fifty level buttons read from "map.ccbi"
// (tag = level index + 1), their looks by kind and progress, the marker on the current level, the
// needed-stars tag over a witch level, chests and the unlock animation of a newly reached level.
//
// The buttons are untouchable whenever a choice or a dialog is under way; "SetControlButtonTouchable"
// and the steps that finish a choice make them touchable again.
class CLevelChildLayer : public engine::Layer, public engine::LayoutOwner {
 public:
  static constexpr int kLevels = 50;
  static constexpr int kFirstDecorationTag = 12345;
  static constexpr float kUnlockDelay = 0.3f;
  static constexpr float kAfterUnlockDelay = 1.5f;

  static CLevelChildLayer* create();
  bool init() override;
  void OnEnter() override;
  void OnExit() override;

  engine::ControlButton::Callback ResolveControlSelector(const std::string& name) override;
  void OnLayoutLoaded() override;

  void OnLevelClick(engine::Ref* sender, engine::ControlEvent event);
  // The step after loading: the marker on the opening level, then the next level when the
  // results board asked for it.
  void DoAfterUnlockLevel(float dt);
  void RunUnlockLevelAction();
  void SetButtonsTouchable(bool touchable);
  void ProcessAfterAward(uintptr_t object);
  void SetControlButtonTouchable(uintptr_t object);

  // Null for a level whose button the layout does not hold.
  engine::ControlButton* button(int level) const;
  engine::Sprite* level_marker() const { return level_marker_; }
  engine::Sprite* need_star_bg() const { return need_star_bg_; }
  engine::LabelAtlas* need_star_label() const { return need_star_label_; }
  int start_level() const { return start_level_; }
  bool buttons_touchable() const { return buttons_touchable_; }

  // The chest just opened.
  static CAwardDialog::AwardInfo award_info;

 private:
  CLevelChildLayer() = default;

  void SetButtonLooks();
  void BuildNeedStarTag();
  void BuildMarker();
  void AddStarBar(engine::ControlButton* button, int stars);
  void MoveMarkerTo(int level);
  // Going to a level chosen by a tap or by the results board's next.
  void ChooseLevel(int level);
  void DoOpenBox();
  void PlayFramesOnce(const std::string& prefix, int count, float delay, const engine::Point& at);

  engine::ControlButton* buttons_[kLevels] = {};
  int start_level_ = 0;
  engine::Sprite* level_marker_ = nullptr;
  engine::Sprite* need_star_bg_ = nullptr;
  engine::LabelAtlas* need_star_label_ = nullptr;
  bool buttons_touchable_ = true;
};
