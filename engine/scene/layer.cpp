/*
 * Ties a node's time on the stage to its registration with the touch and keypad dispatchers. The
 * two enabling setters record the wanted state and reach a dispatcher at once only while the layer
 * is running; otherwise OnEnter applies what was recorded. OnExit and the destructor take the
 * registrations down again.
 */
#include "engine/scene/layer.h"

#include "engine/base/create.h"
#include "engine/core/director.h"
#include "engine/core/keypaddispatcher.h"
#include "engine/core/touchdispatcher.h"

namespace engine {

Layer* Layer::create() {
  return InitAndAutorelease(new Layer());
}

bool Layer::init() {
  // With the anchor ignored, the position names the layer's lower-left corner, while the centre
  // anchor still serves as the pivot for scaling and rotation.
  set_ignore_anchor_point_for_position(true);
  set_anchor_point(Point(0.5f, 0.5f));
  set_content_size(Director::SharedInstance()->win_size());
  return true;
}

void Layer::RegisterWithTouchDispatcher() {
  Director::SharedInstance()->touch_dispatcher()->AddTargetedDelegate(this, touch_priority_,
                                                                      swallows_touches_);
}

void Layer::UnregisterFromTouchDispatcher() {
  Director::SharedInstance()->touch_dispatcher()->RemoveDelegate(this);
}

bool Layer::touch_registered() const {
  return Director::SharedInstance()->touch_dispatcher()->HasDelegate(this);
}

Layer::~Layer() {
  // Normally gone since the layer left the stage; a layer registered by other means is not
  // left behind as a dangling handler.
  UnregisterFromTouchDispatcher();
  Director::SharedInstance()->keypad_dispatcher()->RemoveDelegate(this);
}

void Layer::set_touch_enabled(bool enabled) {
  if (touch_enabled_ == enabled) return;
  touch_enabled_ = enabled;
  if (!is_running()) return;
  if (enabled) {
    RegisterWithTouchDispatcher();
  } else {
    UnregisterFromTouchDispatcher();
  }
}

void Layer::set_touch_priority(int priority) {
  if (touch_priority_ == priority) return;
  touch_priority_ = priority;
  Director::SharedInstance()->touch_dispatcher()->SetPriority(priority, this);
}

void Layer::set_swallows_touches(bool swallows) {
  if (swallows_touches_ == swallows) return;
  swallows_touches_ = swallows;
  // Swallowing is handed over only when the delegate is added, so a registered layer is taken out
  // and added again. The test is registration, not is_running, so a layer that is no handler does
  // not become one here.
  if (touch_registered()) {
    UnregisterFromTouchDispatcher();
    RegisterWithTouchDispatcher();
  }
}

void Layer::set_keypad_enabled(bool enabled) {
  if (keypad_enabled_ == enabled) return;
  keypad_enabled_ = enabled;
  if (!is_running()) return;
  KeypadDispatcher* keypad = Director::SharedInstance()->keypad_dispatcher();
  if (enabled) {
    keypad->AddDelegate(this);
  } else {
    keypad->RemoveDelegate(this);
  }
}

bool Layer::TouchBegan(Touch* touch) {
  (void)touch;
  return false;
}
void Layer::TouchMoved(Touch* touch) {
  (void)touch;
}
void Layer::TouchEnded(Touch* touch) {
  (void)touch;
}
void Layer::TouchCancelled(Touch* touch) {
  (void)touch;
}
void Layer::KeyBackClicked() {}

void Layer::OnEnter() {
  // Registers before Node::OnEnter brings the children in, so this layer reaches the touch
  // dispatcher ahead of the layers below it in the tree.
  if (touch_enabled_) RegisterWithTouchDispatcher();
  Node::OnEnter();
  if (keypad_enabled_) Director::SharedInstance()->keypad_dispatcher()->AddDelegate(this);
}

void Layer::OnExit() {
  // Not guarded by touch_enabled_, since a subclass may have registered by its own means.
  UnregisterFromTouchDispatcher();
  if (keypad_enabled_) Director::SharedInstance()->keypad_dispatcher()->RemoveDelegate(this);
  Node::OnExit();
}

}  // namespace engine
