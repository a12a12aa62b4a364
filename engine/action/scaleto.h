/*
 * Declares a scale change to absolute values; the end is fixed at creation, while the start is
 * read again for each run.
 */
#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scale_x, float scale_y);
  ScaleTo* Clone() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 private:
  ScaleTo() = default;
  float start_x_ = 1, start_y_ = 1;
  float end_x_ = 1, end_y_ = 1;
};

}  // namespace engine
