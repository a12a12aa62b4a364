/*
 * Shows a lamp square that a tap switches and a second square that the back key switches, both in
 * fixed colours at fixed places. The lamp's state lives only in the stored settings and is read
 * again for every redraw, so it outlasts the layer. The second square's state is a plain member
 * and starts unlit with each new layer.
 */
#include "webchecklayer.h"

#include "engine/core/touch.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/scene.h"
#include "engine/storage/storedsettings.h"

namespace {

const engine::Color3B kLampOffColor(200, 40, 40);
const engine::Color3B kLampOnColor(40, 200, 40);
const engine::Color3B kBackOffColor(80, 80, 80);
const engine::Color3B kBackOnColor(240, 210, 40);

// A key that was never stored reads as the empty text, which counts as unlit.
bool LampIsOn() {
  return engine::StoredSettings::SharedInstance()->GetStringForKey(WebCheckLayer::kLampKey, "") ==
         WebCheckLayer::kLampOn;
}

}  // namespace

engine::Scene* WebCheckLayer::scene() {
  engine::Scene* scene = engine::Scene::create();
  scene->AddChild(WebCheckLayer::create());
  return scene;
}

// A layer whose init fails is deleted here and null returned. Otherwise it is autoreleased, so the
// caller must add it to a parent or retain it to keep it.
WebCheckLayer* WebCheckLayer::create() {
  WebCheckLayer* layer = new WebCheckLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->Autorelease();
  return layer;
}

bool WebCheckLayer::init() {
  if (!Layer::init()) return false;
  set_touch_enabled(true);
  set_keypad_enabled(true);
  // On the 800x480 frame: a navy ground, the lamp on the left, the back key's square on the right.
  AddChild(engine::LayerColor::create(engine::Color4B(20, 30, 90, 255)));
  lamp_ = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 200, 200);
  lamp_->set_position(100, 140);
  AddChild(lamp_);
  back_square_ = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 200, 200);
  back_square_->set_position(500, 140);
  back_square_->set_color(kBackOffColor);
  AddChild(back_square_);
  // Needs lamp_ to exist, and replaces its white with the colour of the stored state.
  ShowLamp();
  return true;
}

void WebCheckLayer::ShowLamp() {
  lamp_->set_color(LampIsOn() ? kLampOnColor : kLampOffColor);
}

bool WebCheckLayer::TouchBegan(engine::Touch* touch) {
  return lamp_->bounding_box().ContainsPoint(touch->location());
}

void WebCheckLayer::TouchEnded(engine::Touch* touch) {
  // The touch must also end on the lamp; a finger that slid off it changes nothing.
  if (!lamp_->bounding_box().ContainsPoint(touch->location())) return;
  engine::StoredSettings* settings = engine::StoredSettings::SharedInstance();
  settings->SetStringForKey(kLampKey, LampIsOn() ? "" : kLampOn);
  // Flushed on every tap, so that a page reload finds the new state.
  settings->Flush();
  ShowLamp();
}

void WebCheckLayer::KeyBackClicked() {
  back_lit_ = !back_lit_;
  back_square_->set_color(back_lit_ ? kBackOnColor : kBackOffColor);
}
