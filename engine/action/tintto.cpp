/*
 * Blends a node's colour from the one read at start to a fixed end colour, each component on its
 * own.
 */
#include "engine/action/tintto.h"

#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  TintTo* action = new TintTo();
  action->InitWithDuration(duration);
  action->to_ = color;
  return Autoreleased(action);
}

TintTo* TintTo::Clone() const {
  return create(duration_, to_);
}

void TintTo::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  from_ = target->color();
}

void TintTo::Update(float t) {
  if (!target_) return;
  auto mix = [t](uint8_t a, uint8_t b) {
    // Going from 0 to 255, t = 0.5 gives 127.5, which rounds to 128. With t from 0 to 1 the result
    // stays between the two components, so no clamp is needed.
    return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
  };
  target_->set_color(Color3B(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
}

}  // namespace engine
