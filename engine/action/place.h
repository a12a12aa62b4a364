#pragma once

#include "engine/action/actioninstant.h"
#include "engine/base/point.h"

namespace engine {

// Puts the target at a position.
class Place : public ActionInstant {
 public:
  static Place* create(const Point& position);
  Place* Clone() const override;
  void Update(float t) override;

 private:
  Place() = default;
  Point position_;
};

}  // namespace engine
