#pragma once

#include "gamepage/proplayer/proplayer.h"

namespace engine {
class LabelAtlas;
class Sprite;
}  // namespace engine

// The opponent's half of a battle: a half-size board in the upper right that a timer plays with
// the move finder's swaps and its keys; a witch opponent also casts her skills. Its eliminations
// act on the player as the player's act on it. It owns the labels that show the player's hits.
class AILayer : public PropLayer {
 public:
  struct AILayerInfo {
    int level = 0;
    int level_type = 0;
    Witch* witch = nullptr;          // borrowed: the battle scene owns the opponent's witch
    Witch* oppo_witch = nullptr;     // borrowed: the roster owns the player's witch
    engine::Node* parent = nullptr;  // borrowed: the battle scene
  };

  static constexpr int kSkillTicks = 12;

  static AILayer* create(const AILayerInfo& info);

  using PropLayer::AddHPValue;
  using PropLayer::AddSkillValue;
  using PropLayer::SubHPValue;

  virtual bool init(const AILayerInfo& info);
  float GetScaleFactor() const override { return 0.5f; }
  void AddSkillValue(bool strong) override;
  void AddHPValue(bool strong) override;
  void RunHideAnimation() override {}
  void SubHPValue(bool strong) override;
  void Pause() override;
  void Resume() override;
  void displayVersusHurt() override;
  void displaySkillHurt(int n) override;
  void InitCenterPositions() override;
  void RollCritAndHide() override;
  void addCritAndHideList() override;
  void Combo(int) override {}
  bool ShowHurt(int figure, HurtKind kind) override;
  void OnEnter() override;
  void OnExit() override;

  // One tick of the move timer.
  void AutoClear(float dt);
  void UseBigSkill();
  void StartBigSkill();

  // The opponent's value of `column` for its level: a plain opponent's times the rate, cut.
  int Value(int column) const;
  // Seconds between the timer's ticks; 0 ticks every frame.
  float TickSeconds() const;

  const AILayerInfo& info() const { return info_; }
  bool is_plain() const { return plain_; }
  int tick_count() const { return tick_count_; }
  engine::LabelAtlas* hurt_label() const { return hurt_label_; }
  engine::LabelAtlas* crit_label() const { return crit_label_; }
  engine::LabelAtlas* skill_hurt_label() const { return skill_hurt_label_; }
  engine::Sprite* crit_sprite() const { return crit_sprite_; }

 protected:
  AILayer() = default;

  using PropLayer::init;

 private:
  void setOppoHide();

  AILayerInfo info_;
  bool plain_ = true;
  int tick_count_ = 0;
  int skill_index_ = 0;
  int skill_force_ = 0;
  bool second_guide_posted_ = false;
  // Children of the layer (borrowed).
  engine::LabelAtlas* hurt_label_ = nullptr;
  engine::LabelAtlas* skill_hurt_label_ = nullptr;
  engine::LabelAtlas* crit_label_ = nullptr;
  engine::Sprite* crit_sprite_ = nullptr;
};
