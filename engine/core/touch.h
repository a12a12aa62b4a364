#pragma once

#include "engine/base/point.h"

namespace engine {

// One finger (or the mouse) on the screen. Locations are in world points, y up.
class Touch {
 public:
  Touch() = default;
  Touch(int id, const Point& location)
      : id_(id), location_(location), previous_(location), start_(location) {}

  int id() const { return id_; }
  Point location() const { return location_; }
  Point previous_location() const { return previous_; }
  Point start_location() const { return start_; }
  Point delta() const { return location_ - previous_; }

  void MoveTo(const Point& location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_ = 0;
  Point location_;
  Point previous_;
  Point start_;
};

}  // namespace engine
