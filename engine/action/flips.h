#pragma once

// The flips of a sprite target's picture, horizontal and vertical.

#include "engine/action/actioninstant.h"

namespace engine {

// Sets the horizontal flip of a Sprite target (a soft assertion for other nodes).
class FlipX : public ActionInstant {
 public:
  static FlipX* create(bool flip);
  FlipX* Clone() const override;
  FlipX* Reverse() const override;
  void Update(float t) override;

 private:
  FlipX() = default;
  bool flip_ = false;
};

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
