#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace engine {

class Texture;

// The showcase's pictures, drawn in memory so it needs no asset files. Every texture is
// autoreleased.
class ShowcaseArt {
 public:
  // Quadrant colours of the checker, clockwise from the top-left.
  static constexpr Color4B kTopLeft{255, 0, 0, 255};
  static constexpr Color4B kTopRight{0, 255, 0, 255};
  static constexpr Color4B kBottomRight{255, 255, 0, 255};
  static constexpr Color4B kBottomLeft{0, 0, 255, 255};
  // The two frames of the atlas, side by side.
  static constexpr Color4B kAtlasLeft{255, 140, 0, 255};
  static constexpr Color4B kAtlasRight{0, 200, 220, 255};
  static constexpr int kAtlasFrame = 32;
  // Digit cells of the character map.
  static constexpr int kDigitWidth = 16;
  static constexpr int kDigitHeight = 24;

  // A size x size square in four coloured quadrants, so turns and mirrors show.
  static Texture* Checker(int size);
  // A plain rectangle.
  static Texture* Solid(int width, int height, const Color4B& color);
  // A rectangle with a darker border (menu and button backgrounds).
  static Texture* Panel(int width, int height, const Color4B& fill, const Color4B& border);
  // A round spot fading to transparent at its edge (particles).
  static Texture* Spot(int size);
  // Two kAtlasFrame squares side by side.
  static Texture* Atlas();
  // The digits 0-9 as seven-segment figures, kDigitWidth x kDigitHeight each, in one row.
  static Texture* Digits();

 private:
  static Texture* Make(int width, int height, std::vector<uint8_t> rgba);
};

}  // namespace engine
