/*
 * Makes a colour layer modal while it is on the stage. Entering claims touches and moves the layer
 * to the front, then schedules ChangeMenuPriority, which lifts the menus that the subclass returns
 * from GetMenus; leaving gives the touches up again.
 */
#include "util/modaldialog.h"

#include <climits>

#include "engine/base/log.h"
#include "engine/scene/menu.h"
#include "util/windowutil.h"

namespace {

// Where an empty menu list reports itself; bug reports quote this place.
constexpr int kEmptyMenusAssertLine = 44;

}  // namespace

bool ModalDialog::init(const engine::Color4B& colour) {
  return InitWithColor(colour, WindowUtil::width, WindowUtil::height);
}

void ModalDialog::OnEnter() {
  OnEnterWithMode(kRaiseMenuPriority);
}

void ModalDialog::OnEnterWithMode(DealMenuMode mode) {
  engine::LayerColor::OnEnter();
  set_touch_priority(kDialogTouchPriority);
  set_swallows_touches(true);
  set_touch_enabled(true);
  if (parent()) parent()->ReorderChild(this, INT_MAX);
  if (mode == kRaiseMenuPriority) ScheduleOnce(&ModalDialog::ChangeMenuPriority, 0);
}

void ModalDialog::OnExit() {
  set_touch_enabled(false);
  engine::LayerColor::OnExit();
}

bool ModalDialog::TouchBegan(engine::Touch* touch) {
  (void)touch;
  // A hidden dialog declines the touch, so it goes on to what lies beneath.
  return visible();
}

void ModalDialog::ChangeMenuPriority(float dt) {
  (void)dt;
  const std::vector<engine::Menu*>& menus = GetMenus();
  if (menus.empty()) {
    engine::LogAssertFailure(__FILE__, "ChangeMenuPriority", kEmptyMenusAssertLine);
    return;
  }
  // The lower number is served first, so menus at -130 get a touch before the dialog at -129
  // swallows it.
  for (engine::Menu* menu : menus) menu->set_touch_priority(kMenuTouchPriority);
}
