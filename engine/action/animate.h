#pragma once

#include "engine/action/actioninterval.h"

namespace engine {

class Animation;
class SpriteFrame;

// Shows the frames of an animation on a Sprite target, each for the animation's delay, for its
// loops. When the animation restores the original frame, the sprite shows again the frame it had
// at the start once the action stops (finished or removed).
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  ~Animate() override;
  Animate* Clone() const override;
  Animate* Reverse() const override;
  void StartWithTarget(Node* target) override;
  void Stop() override;
  void Update(float t) override;

  Animation* animation() const { return animation_; }

 private:
  Animate() = default;

  Animation* animation_ = nullptr;
  SpriteFrame* original_frame_ = nullptr;
  int shown_index_ = -1;
};

}  // namespace engine
