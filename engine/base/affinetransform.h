#pragma once

#include "engine/base/point.h"
#include "engine/base/rect.h"

namespace engine {

// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  static constexpr AffineTransform Identity() { return AffineTransform(); }
  static AffineTransform Make(float a, float b, float c, float d, float tx, float ty);

  AffineTransform Translated(float x, float y) const;
  AffineTransform Scaled(float sx, float sy) const;
  // Rotates by an angle in radians, counter-clockwise in y-up space.
  AffineTransform Rotated(float radians) const;
  // This transform applied first, then `then`.
  AffineTransform Concat(const AffineTransform& then) const;
  AffineTransform Inverted() const;

  Point Apply(const Point& p) const {
    return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty);
  }
  // The axis-aligned bounds of the transformed rectangle.
  Rect Apply(const Rect& r) const;

  bool operator==(const AffineTransform& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
  }
};

}  // namespace engine
