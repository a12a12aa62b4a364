/*
 * Turns float colors into byte colors, clamping each component to 0..1 and rounding to nearest, so
 * 0.5 becomes 128.
 */
#include "engine/base/color.h"

#include <algorithm>

namespace engine {

namespace {
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Color4B Color4F::ToColor4B() const {
  return Color4B(ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

}  // namespace engine
