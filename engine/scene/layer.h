#pragma once

#include "engine/core/keypaddelegate.h"
#include "engine/core/touchdelegate.h"
#include "engine/scene/node.h"

namespace engine {

// A full-window node that can take touches and the back key. With touches enabled it is a
// targeted handler (touch_priority, swallows_touches) while it is on the stage; with the keypad
// enabled it hears the back key while it is on the stage. Changing any of these while on the
// stage takes effect at once.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
 public:
  static Layer* create();
  ~Layer() override;
  bool init() override;

  bool touch_enabled() const { return touch_enabled_; }
  void set_touch_enabled(bool enabled);
  int touch_priority() const { return touch_priority_; }
  void set_touch_priority(int priority);
  bool swallows_touches() const { return swallows_touches_; }
  void set_swallows_touches(bool swallows);
  bool keypad_enabled() const { return keypad_enabled_; }
  void set_keypad_enabled(bool enabled);

  // Default handlers: a plain layer claims no touch and ignores the keys.
  bool TouchBegan(Touch* touch) override;
  void TouchMoved(Touch* touch) override;
  void TouchEnded(Touch* touch) override;
  void TouchCancelled(Touch* touch) override;
  void KeyBackClicked() override;

  void OnEnter() override;
  void OnExit() override;

 protected:
  Layer() = default;
  // Registers this layer with the touch dispatcher; subclasses may register differently.
  virtual void RegisterWithTouchDispatcher();
  void UnregisterFromTouchDispatcher();
  bool touch_registered() const;

 private:
  bool touch_enabled_ = false;
  int touch_priority_ = 0;
  bool swallows_touches_ = true;
  bool keypad_enabled_ = false;
};

}  // namespace engine
