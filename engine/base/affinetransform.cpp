/*
 * Builds and combines 2-D affine transforms as values: each operation returns a new one and leaves
 * this one unchanged. Translated, Scaled and Rotated act before the existing transform, while
 * Concat applies its argument after it.
 */
#include "engine/base/affinetransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::Make(float a, float b, float c, float d, float tx, float ty) {
  AffineTransform t;
  t.a = a;
  t.b = b;
  t.c = c;
  t.d = d;
  t.tx = tx;
  t.ty = ty;
  return t;
}

AffineTransform AffineTransform::Translated(float x, float y) const {
  // The offset is in local units and passes through the linear part: with a = 2 and c = 0, moving
  // x by 3 adds 6 to tx.
  return Make(a, b, c, d, tx + a * x + c * y, ty + b * x + d * y);
}

AffineTransform AffineTransform::Scaled(float sx, float sy) const {
  return Make(a * sx, b * sx, c * sy, d * sy, tx, ty);
}

AffineTransform AffineTransform::Rotated(float radians) const {
  float s = std::sin(radians);
  float co = std::cos(radians);
  return Make(a * co + c * s, b * co + d * s, c * co - a * s, d * co - b * s, tx, ty);
}

AffineTransform AffineTransform::Concat(const AffineTransform& t) const {
  return Make(a * t.a + b * t.c, a * t.b + b * t.d, c * t.a + d * t.c, c * t.b + d * t.d,
              tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty);
}

AffineTransform AffineTransform::Inverted() const {
  float det = a * d - b * c;
  // A transform that flattens the plane, such as a zero scale, has no inverse and gives the
  // identity.
  if (det == 0) return Identity();
  float inv = 1.0f / det;
  return Make(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv,
              (b * tx - a * ty) * inv);
}

Rect AffineTransform::Apply(const Rect& r) const {
  // All four corners are needed, since a rotation can make any of them the outermost.
  Point p[4] = {Apply(Point(r.MinX(), r.MinY())), Apply(Point(r.MaxX(), r.MinY())),
                Apply(Point(r.MinX(), r.MaxY())), Apply(Point(r.MaxX(), r.MaxY()))};
  float min_x = p[0].x, max_x = p[0].x, min_y = p[0].y, max_y = p[0].y;
  for (const Point& q : p) {
    min_x = std::min(min_x, q.x);
    max_x = std::max(max_x, q.x);
    min_y = std::min(min_y, q.y);
    max_y = std::max(max_y, q.y);
  }
  return Rect(min_x, min_y, max_x - min_x, max_y - min_y);
}

}  // namespace engine
