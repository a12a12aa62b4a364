/*
 * Declares a colour change to an absolute value; the start colour is read from the target at each
 * start.
 */
#pragma once

#include "engine/action/actioninterval.h"
#include "engine/base/color.h"

namespace engine {

// Fades the target's colour to a given one.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);
  TintTo* Clone() const override;
  void StartWithTarget(Node* target) override;
  void Update(float t) override;

 private:
  TintTo() = default;
  Color3B from_;
  Color3B to_;
};

}  // namespace engine
