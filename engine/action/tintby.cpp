/*
 * Shifts a node's colour by signed amounts from the colour it has at start. Sums are formed in a
 * wider range than a colour byte, then rounded and limited as they are applied.
 */
#include "engine/action/tintby.h"

#include <algorithm>
#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

TintBy* TintBy::create(float duration, int16_t delta_red, int16_t delta_green, int16_t delta_blue) {
  TintBy* action = new TintBy();
  action->InitWithDuration(duration);
  action->delta_r_ = delta_red;
  action->delta_g_ = delta_green;
  action->delta_b_ = delta_blue;
  return Autoreleased(action);
}

TintBy* TintBy::Clone() const {
  return create(duration_, delta_r_, delta_g_, delta_b_);
}

TintBy* TintBy::Reverse() const {
  return create(duration_, static_cast<int16_t>(-delta_r_), static_cast<int16_t>(-delta_g_),
                static_cast<int16_t>(-delta_b_));
}

void TintBy::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  Color3B c = target->color();
  from_r_ = c.r;
  from_g_ = c.g;
  from_b_ = c.b;
}

void TintBy::Update(float t) {
  if (!target_) return;
  auto at = [t](int16_t from, int16_t delta) {
    // The clamp must come before the cast, or a sum above 255 would wrap. From 200 with a delta of
    // 100, t = 0.5 gives 250 and t = 1 gives 300, shown as 255.
    return static_cast<uint8_t>(std::clamp<long>(std::lround(from + delta * t), 0, 255));
  };
  target_->set_color(Color3B(at(from_r_, delta_r_), at(from_g_, delta_g_), at(from_b_, delta_b_)));
}

}  // namespace engine
