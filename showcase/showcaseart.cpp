/*
 * Paints small RGBA pictures into byte vectors and turns each into a texture. Every drawing method
 * follows the same path: Pixels gives a cleared buffer, FillRect or Put colours it, and Make moves
 * it into the texture. Rows are counted from the top, and nothing is clipped, so callers must keep
 * their rectangles inside the picture.
 */
#include "showcase/showcaseart.h"

#include <algorithm>
#include <cmath>

#include "engine/resource/texture.h"

namespace engine {

namespace {

void Put(std::vector<uint8_t>* rgba, int width, int x, int y, const Color4B& color) {
  // Pixels lie row by row, four bytes each: in a picture 64 wide, x 2 and y 1 give (1 * 64 + 2) *
  // 4 = 264.
  const size_t at =
      (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  (*rgba)[at] = color.r;
  (*rgba)[at + 1] = color.g;
  (*rgba)[at + 2] = color.b;
  (*rgba)[at + 3] = color.a;
}

void FillRect(std::vector<uint8_t>* rgba, int width, int x0, int y0, int w, int h,
              const Color4B& color) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) Put(rgba, width, x, y, color);
  }
}

std::vector<uint8_t> Pixels(int width, int height) {
  // Zero bytes mean transparent black, which is what Digits leaves around its strokes.
  return std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

}  // namespace

Texture* ShowcaseArt::Make(int width, int height, std::vector<uint8_t> rgba) {
  return Texture::CreateWithPixels(width, height, std::move(rgba));
}

Texture* ShowcaseArt::Checker(int size) {
  std::vector<uint8_t> rgba = Pixels(size, size);
  const int half = size / 2;
  FillRect(&rgba, size, 0, 0, half, half, kTopLeft);
  // The right and bottom parts take size - half, so an odd size leaves no gap: 5 splits into 2 and
  // 3.
  FillRect(&rgba, size, half, 0, size - half, half, kTopRight);
  FillRect(&rgba, size, 0, half, half, size - half, kBottomLeft);
  FillRect(&rgba, size, half, half, size - half, size - half, kBottomRight);
  return Make(size, size, std::move(rgba));
}

Texture* ShowcaseArt::Solid(int width, int height, const Color4B& color) {
  std::vector<uint8_t> rgba = Pixels(width, height);
  FillRect(&rgba, width, 0, 0, width, height, color);
  return Make(width, height, std::move(rgba));
}

Texture* ShowcaseArt::Panel(int width, int height, const Color4B& fill, const Color4B& border) {
  std::vector<uint8_t> rgba = Pixels(width, height);
  FillRect(&rgba, width, 0, 0, width, height, border);
  // Leaves 3 pixels of border on each side, so a 120x40 panel has a 114x34 inside. At 6 pixels or
  // less in either direction the loops draw no inside at all.
  FillRect(&rgba, width, 3, 3, width - 6, height - 6, fill);
  return Make(width, height, std::move(rgba));
}

Texture* ShowcaseArt::Spot(int size) {
  std::vector<uint8_t> rgba = Pixels(size, size);
  // Falls between the middle pixels for an even size (15.5 for 32), which keeps the spot
  // symmetrical.
  const float centre = static_cast<float>(size - 1) / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) /
                      (static_cast<float>(size) / 2.0f);
      // Corners lie beyond the radius and would go negative: at size 32 a corner has d of about
      // 1.37, clamped to alpha 0.
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // Squaring makes the fade steeper near the centre and softer at the rim: 0.5 becomes 0.25,
      // an alpha of 63.
      Put(&rgba, size, x, y, Color4B(255, 255, 255, static_cast<uint8_t>(a * a * 255.0f)));
    }
  }
  return Make(size, size, std::move(rgba));
}

Texture* ShowcaseArt::Atlas() {
  const int width = kAtlasFrame * 2;
  std::vector<uint8_t> rgba = Pixels(width, kAtlasFrame);
  FillRect(&rgba, width, 0, 0, kAtlasFrame, kAtlasFrame, kAtlasLeft);
  FillRect(&rgba, width, kAtlasFrame, 0, kAtlasFrame, kAtlasFrame, kAtlasRight);
  return Make(width, kAtlasFrame, std::move(rgba));
}

Texture* ShowcaseArt::Digits() {
  // Segments a..g of each digit, as bits 0..6.
  static const uint8_t kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const int width = kDigitWidth * 10;
  std::vector<uint8_t> rgba = Pixels(width, kDigitHeight);
  const Color4B ink(255, 255, 255, 255);
  const int t = 3;                    // stroke
  const int l = 2;                    // left edge inside the cell
  const int r = kDigitWidth - 2 - t;  // right stroke's x
  // With 16x24 cells and a stroke of 3, r is 11, mid is 11 and bottom is 19.
  const int mid = kDigitHeight / 2 - t / 2;
  const int bottom = kDigitHeight - 2 - t;
  for (int digit = 0; digit < 10; ++digit) {
    const int x = digit * kDigitWidth;
    const uint8_t s = kSegments[digit];
    const int across = r + t - l;
    if (s & 0x01) FillRect(&rgba, width, x + l, 2, across, t, ink);              // a: top
    // The upright strokes run through the full thickness of the middle one (rows 2 to 13 above, 11
    // to 21 below), so the corners join without gaps.
    if (s & 0x02) FillRect(&rgba, width, x + r, 2, t, mid - 2 + t, ink);         // b: top right
    if (s & 0x04) FillRect(&rgba, width, x + r, mid, t, bottom - mid + t, ink);  // c
    if (s & 0x08) FillRect(&rgba, width, x + l, bottom, across, t, ink);         // d: bottom
    if (s & 0x10) FillRect(&rgba, width, x + l, mid, t, bottom - mid + t, ink);  // e
    if (s & 0x20) FillRect(&rgba, width, x + l, 2, t, mid - 2 + t, ink);         // f: top left
    if (s & 0x40) FillRect(&rgba, width, x + l, mid, across, t, ink);            // g: middle
  }
  return Make(width, kDigitHeight, std::move(rgba));
}

}  // namespace engine
