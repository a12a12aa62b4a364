#pragma once

#include <vector>

#include "engine/base/point.h"
#include "engine/scene/layer.h"
#include "gamepage/gameconfig.h"

namespace engine {
class LabelAtlas;
class ProgressTimer;
}  // namespace engine

// A side's health bar, which is also where that side's HP lives. The HP is drawn as two stacked
// segments of half the maximum each: the upper one moves while the HP is above the middle, the
// lower one below it. Knives and bottles fly to the moving end of the active segment. When the
// HP reaches 0 the bar announces the battle's result with "kGameResult", once.
class ProgressLayer : public engine::Layer {
 public:
  // A full segment shows this much, never 100.
  static constexpr float kFullSegment = 99.9f;
  static constexpr float kChangeSeconds = 0.2f;

  // `maximum` is the starting HP; a bar holds at most twice its half, rounded down, so an odd
  // maximum tops out one lower once changed. A maximum under 2 still has segments of 1 HP.
  virtual bool init(int maximum, gameconfig::GameResult result);
  using engine::Layer::init;

  // Heals by `amount`; returns the HP actually gained (never past the bar's top).
  virtual int AddProgress(int amount);
  // Loses `amount`; returns the HP actually lost (never below zero).
  virtual int SubProgress(int amount);
  virtual int hp() const { return hp_; }
  // hp / (2 x half): above 1 only for an odd maximum before its first change.
  virtual float GetRemainderPercent() const;
  // The screen point at the moving end of the active segment.
  virtual engine::Point GetHPPosition() const;
  // The screen point at `percent` (0 to 1) of a segment's length, on the lower segment's line.
  virtual engine::Point GetPosOfPercent(float percent) const = 0;
  // The two segments, lower first.
  virtual const std::vector<engine::ProgressTimer*>& GetProgressTimer() const { return bars_; }

  int half_hp() const { return half_hp_; }
  bool upper_active() const { return upper_active_ != 0; }
  gameconfig::GameResult result() const { return result_; }

 protected:
  // Where a side's bar sits: the background's centre and the hidden number's place, in design
  // units, and whether the pictures are mirrored (the opponent's bar shrinks to its left).
  struct Layout {
    float background_x;
    float label_x;
    bool mirrored;
  };

  ProgressLayer() = default;
  void BuildLayout(const Layout& layout);
  // The vertical screen coordinate of the segments.
  float segment_y() const;

 private:
  engine::ProgressTimer* lower() const { return bars_[0]; }
  engine::ProgressTimer* upper() const { return bars_[1]; }
  float LowerFill() const;
  float UpperFill() const;
  // 0.2 s after a loss: announces the result when the HP is 0.
  void JudgeWhetherLose(float dt);

  int upper_active_ = 1;
  int hp_ = 0;
  int half_hp_ = 1;
  gameconfig::GameResult result_ = gameconfig::kPlayerLose;
  std::vector<engine::ProgressTimer*> bars_;
  engine::LabelAtlas* number_label_ = nullptr;
  bool result_posted_ = false;
};
