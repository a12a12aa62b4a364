/*
 * A relative move; the offset is fixed at creation and can be negated for the reverse.
 */
#pragma once

#include "engine/action/actioninterval.h"
#include "engine/base/point.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Point& delta);
  MoveBy* Clone() const override;
  MoveBy* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 private:
  MoveBy() = default;
  // Read again at each start, so a restarted move continues from the current position.
  Point start_;
  Point delta_;
};

}  // namespace engine
