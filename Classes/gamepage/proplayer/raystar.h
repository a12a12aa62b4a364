#pragma once

#include "engine/action/action.h"
#include "engine/base/point.h"
#include "engine/base/ref.h"
#include "engine/scene/sprite.h"

// The sparkle over each of the player's removed props: five sparks in the colours of the prop's
// kind fly out on curves from the cell's centre, spinning and shrinking, for a third of a second.
class RayStar : public engine::Sprite {
 public:
  static constexpr int kSparks = 5;
  static constexpr float kSeconds = 1.0f / 3.0f;

  static RayStar* create();
  bool init() override;

  void RunAnimation(const engine::Point& centre, int kind);

  engine::Sprite* spark(int i) const { return sparks_[i]; }

 private:
  RayStar() = default;

  engine::Sprite* sparks_[kSparks] = {};
  // Every sparkle runs the same actions from the spark's fresh start, so they are made once
  // and run again: a busy board sparkles many times a second.
  engine::RefPtr<engine::Action> spark_flights_[kSparks];
  engine::RefPtr<engine::Action> hide_after_flight_;
};
