#pragma once

#include "engine/action/bezierby.h"

namespace engine {

// A cubic curve in absolute positions, ending at config.end_position.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  BezierTo* Clone() const override;
  BezierBy* Reverse() const override;
  void StartWithTarget(Node* target) override;

 private:
  BezierTo() = default;
  BezierConfig absolute_;
};

}  // namespace engine
