#pragma once

namespace engine {

class Touch;

// A targeted touch handler. Accepting TouchBegan claims the touch: its moves and its end then
// go to this handler.
class TouchDelegate {
 public:
  virtual ~TouchDelegate() = default;
  virtual bool TouchBegan(Touch* touch) = 0;
  virtual void TouchMoved(Touch* touch) { (void)touch; }
  virtual void TouchEnded(Touch* touch) { (void)touch; }
  virtual void TouchCancelled(Touch* touch) { (void)touch; }
};

}  // namespace engine
