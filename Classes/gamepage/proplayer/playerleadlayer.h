#pragma once

#include <cstdint>

#include "gamepage/leadscript.h"
#include "gamepage/proplayer/playerlayer.h"

namespace engine {
class LabelTTF;
class LayerColor;
class Sprite;
}  // namespace engine

// The player's side of the guided first battle: a fixed board with fixed refills, led through
// seven steps. Each step slides in its tip, darkens the board but for the step's window, shows
// the swap with the hand, and accepts only that swap (or, at the key step, a touch on the key);
// the last step fills the skill sections and asks for a skill. Once that skill is cast the board
// plays by the normal rules, so the battle always comes to its end.
class PlayerLeadLayer : public PlayerLayer {
 public:
  static constexpr int kShadowZ = 10013;
  static constexpr int kTipZ = 10013;
  static constexpr int kBelowBoardZ = 10000;
  static constexpr int kAboveShadowZ = 10014;
  static constexpr int kSectionZ = 10003;
  static constexpr float kOpponentDelay = 1.5f;
  static constexpr int kSkillPoints = 3600;

  static PlayerLeadLayer* create(const PlayerLayerInfo& info);
  bool init(const PlayerLayerInfo& info) override;
  void GetValidArrange(int (*kinds)[kSize]) override;
  void MoveTogether() override;
  void DoHelp(float dt) override;
  void UseActiveSkill(uintptr_t object) override;
  bool TouchBegan(engine::Touch* touch) override;
  void TouchMoved(engine::Touch* touch) override;

  void StartShowShadow(float dt);
  void ShowShadow(float dt);
  void MyDoSwap(int x1, int y1, int x2, int y2);
  bool IsMatchPos(const Cell& cell) const;
  void OppoStartAttack();

  int step() const { return step_; }
  bool awaiting_move() const { return awaiting_move_; }
  // The scripted skill was cast: the board plays by the normal rules.
  bool free_play() const { return free_play_; }
  Cell lead_selected() const { return selected_; }
  engine::LayerColor* shadow(int i) const { return shadows_[i]; }
  engine::LabelTTF* tip_label() const { return tip_label_; }
  engine::LayerColor* tip_strip() const { return tip_strip_; }
  engine::Sprite* tip_icon() const { return tip_icon_; }
  const leadscript::Refill& refill_counts() const { return refill_counts_; }

 private:
  PlayerLeadLayer() = default;
  using PlayerLayer::init;

  // One of the current step's two move cells (never a cell off the board).
  bool IsMoveCell(const Cell& cell) const;
  void Select(const Cell& cell);
  void ClearLeadSelection();
  void HideGuide();
  // The step is done: the next is shown after its delay.
  void FinishStep();
  void PutAt(engine::Node* node, int z);

  int step_ = 0;
  bool awaiting_move_ = false;
  bool free_play_ = false;
  Cell selected_{kNotSet, kNotSet};
  engine::Point touch_began_;
  leadscript::Refill refill_counts_{leadscript::lead_player_refill};
  engine::LabelTTF* tip_label_ = nullptr;
  engine::LayerColor* shadows_[4] = {};
  engine::LayerColor* tip_strip_ = nullptr;
  engine::Sprite* tip_icon_ = nullptr;
};
