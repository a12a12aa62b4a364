#pragma once

#include "engine/action/actioninstant.h"

namespace engine {

// Sets the vertical flip of a Sprite target (a soft assertion for other nodes).
class FlipY : public ActionInstant {
 public:
  static FlipY* create(bool flip);
  FlipY* Clone() const override;
  FlipY* Reverse() const override;
  void Update(float t) override;

 private:
  FlipY() = default;
  bool flip_ = false;
};

}  // namespace engine
