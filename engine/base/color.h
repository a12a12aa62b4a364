/*
 * Plain color values in byte and float form, white and opaque by default. A Color3B becomes a
 * Color4B when given an alpha, and a Color4F is reduced to bytes by ToColor4B.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
  constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  // Defined through ==, so the two cannot disagree.
  constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
  constexpr bool operator==(const Color4B& o) const {
    return r == o.r && g == o.g && b == o.b && a == o.a;
  }
  constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// Components 0..1.
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color4F() = default;
  constexpr Color4F(float red, float green, float blue, float alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  Color4B ToColor4B() const;
  // Compares floats exactly, so two colors may differ here and still give the same bytes in
  // ToColor4B.
  constexpr bool operator==(const Color4F& o) const {
    return r == o.r && g == o.g && b == o.b && a == o.a;
  }
};

// Namespace-scope constexpr gives each source file its own copy, so including this header in many
// places causes no link clash.
constexpr Color3B kColorWhite{255, 255, 255};
constexpr Color3B kColorBlack{0, 0, 0};
constexpr Color3B kColorRed{255, 0, 0};
constexpr Color3B kColorGreen{0, 255, 0};
constexpr Color3B kColorBlue{0, 0, 255};
constexpr Color3B kColorYellow{255, 255, 0};
// About 65% of full brightness (166 / 255), lighter than a middle gray.
constexpr Color3B kColorGray{166, 166, 166};

}  // namespace engine
