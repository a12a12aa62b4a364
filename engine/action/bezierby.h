/*
 * Declares the relative curve move and its settings, which BezierTo reuses by rewriting config_ at
 * each start.
 */
#pragma once

#include "engine/action/actioninterval.h"
#include "engine/base/point.h"

namespace engine {

// A cubic curve relative to the start position.
struct BezierConfig {
  // The control points pull the curve towards them; it need not pass through them.
  Point control_point_1;
  Point control_point_2;
  Point end_position;
};

class BezierBy : public ActionInterval {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  BezierBy* Clone() const override;
  BezierBy* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 protected:
  BezierBy() = default;
  bool InitWithConfig(float duration, const BezierConfig& config);
  BezierConfig config_;
  // Taken from the target at each start.
  Point start_;
};

}  // namespace engine
