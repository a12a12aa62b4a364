/*
 * Holds the pressed and enabled state of an item and runs its callback; when to press or activate
 * it is left to the caller.
 */
#include "engine/scene/menuitem.h"

#include "engine/base/create.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
  return InitAndAutoreleaseWith(
      new MenuItem(), [&](MenuItem* item) { return item->InitWithCallback(std::move(callback)); });
}

bool MenuItem::InitWithCallback(Callback callback) {
  if (!Node::init()) return false;
  set_anchor_point(Point(0.5f, 0.5f));
  callback_ = std::move(callback);
  return true;
}

void MenuItem::Activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove the item (or its menu) or replace itself.
  RefPtr<MenuItem> keep(this);
  // A copy runs, because set_callback would otherwise replace the function object during its own
  // call.
  Callback callback = callback_;
  callback(this);
}

void MenuItem::Selected() {
  selected_ = true;
}

void MenuItem::Unselected() {
  selected_ = false;
}

void MenuItem::set_enabled(bool enabled) {
  enabled_ = enabled;
}

bool MenuItem::ContainsWorldPoint(const Point& world_point) const {
  // Tested in the item's own space, so rotation and scale are followed. In a parent at the origin,
  // a 100 by 40 item centred at (200, 100) turns world (160, 90) into local (10, 10), a hit.
  const Point local = ConvertToNodeSpace(world_point);
  return Rect(Point(), content_size()).ContainsPoint(local);
}

}  // namespace engine
