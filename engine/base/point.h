/*
 * Float vector arithmetic for positions and offsets alike. Operators return new values, except +=
 * and -=, which change the point in place.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or vector in points; y grows upwards.
struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  constexpr Point(float px, float py) : x(px), y(py) {}

  constexpr Point operator+(const Point& o) const { return Point(x + o.x, y + o.y); }
  constexpr Point operator-(const Point& o) const { return Point(x - o.x, y - o.y); }
  constexpr Point operator-() const { return Point(-x, -y); }
  constexpr Point operator*(float s) const { return Point(x * s, y * s); }
  // A zero s gives infinite or NaN components.
  constexpr Point operator/(float s) const { return Point(x / s, y / s); }
  Point& operator+=(const Point& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Point& operator-=(const Point& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Exact comparison; FuzzyEquals suits computed positions better.
  constexpr bool operator==(const Point& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Point& o) const { return !(*this == o); }

  float Length() const { return std::sqrt(x * x + y * y); }
  float Distance(const Point& o) const { return (*this - o).Length(); }
  // Zero for perpendicular vectors, positive when they point broadly the same way.
  constexpr float Dot(const Point& o) const { return x * o.x + y * o.y; }
  // Equal within tolerance on each axis.
  bool FuzzyEquals(const Point& o, float tolerance) const {
    return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
  }
  // t is not clamped: from (0, 0) to (10, 0), 0.25 gives (2.5, 0) and 1.5 runs on to (15, 0).
  static constexpr Point Lerp(const Point& a, const Point& b, float t) { return a + (b - a) * t; }
};

}  // namespace engine
