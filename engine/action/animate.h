#pragma once

#include "engine/action/actioninterval.h"
#include "engine/base/rect.h"

namespace engine {

class Animation;
class SpriteFrame;
class Texture;

// Shows the frames of an animation on a Sprite target, each for the animation's delay, for its
// loops. When the animation restores the original frame, the sprite shows again the frame it had
// at the start once the action stops (finished or removed); a sprite that had no frame (empty,
// or made from an image) shows again its texture rectangle, or nothing.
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
  void ForgetOriginal();

  Animation* animation_ = nullptr;
  SpriteFrame* original_frame_ = nullptr;
  // The look of a sprite that had no frame at the start.
  bool restore_frameless_ = false;
  Texture* original_texture_ = nullptr;
  Rect original_rect_;
  int shown_index_ = -1;
};

}  // namespace engine
