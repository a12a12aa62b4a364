/*
 * An absolute move: the destination is fixed at creation, the path at start.
 */
#pragma once

#include "engine/action/actioninterval.h"
#include "engine/base/point.h"

namespace engine {

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Point& position);
  MoveTo* Clone() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 protected:
  MoveTo() = default;
  Point start_;
  Point end_;
  // Holds end_ - start_, so it is meaningful only after StartWithTarget.
  Point delta_;
};

}  // namespace engine
