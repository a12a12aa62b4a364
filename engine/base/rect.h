#pragma once

#include "engine/base/point.h"
#include "engine/base/size.h"

namespace engine {

// An axis-aligned rectangle: origin is its lower-left corner in y-up space (for texture
// rectangles the origin is the top-left pixel, as the frame lists give it).
struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

  constexpr float MinX() const { return origin.x; }
  constexpr float MidX() const { return origin.x + size.width / 2; }
  constexpr float MaxX() const { return origin.x + size.width; }
  constexpr float MinY() const { return origin.y; }
  constexpr float MidY() const { return origin.y + size.height / 2; }
  constexpr float MaxY() const { return origin.y + size.height; }

  // Edges count as inside.
  constexpr bool ContainsPoint(const Point& p) const {
    return p.x >= MinX() && p.x <= MaxX() && p.y >= MinY() && p.y <= MaxY();
  }
  constexpr bool IntersectsRect(const Rect& r) const {
    return !(MaxX() < r.MinX() || r.MaxX() < MinX() || MaxY() < r.MinY() || r.MaxY() < MinY());
  }
  // The smallest rectangle holding both.
  Rect Union(const Rect& r) const;
  constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
  constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

}  // namespace engine
