/*
 * Turns a touch into the press of a menu item. TouchBegan picks an item and holds it in
 * pressed_item_, TouchMoved switches its pressed look as the touch leaves and returns, and
 * TouchEnded lets go and then fires it. Removing the held item, disabling the menu and leaving the
 * stage all pass through LetGo, so the item does not stay pressed.
 */
#include "engine/scene/menu.h"

#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/touch.h"
#include "engine/scene/menuitem.h"
#include "engine/scene/scrollview.h"

namespace engine {

Menu* Menu::create() {
  return create(std::vector<MenuItem*>());
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
  return InitAndAutoreleaseWith(new Menu(), [&](Menu* menu) { return menu->InitWithItems(items); });
}

Menu::~Menu() {
  SetPressedItem(nullptr);
}

bool Menu::init() {
  return InitWithItems(std::vector<MenuItem*>());
}

bool Menu::InitWithItems(const std::vector<MenuItem*>& items) {
  // Qualified, because Menu::init leads back to this method.
  if (!Layer::init()) return false;
  set_touch_priority(kDefaultTouchPriority);
  set_swallows_touches(true);
  // On a menu that is not running yet this only records the flag; OnEnter does the registering.
  set_touch_enabled(true);
  set_ignore_anchor_point_for_position(true);
  set_anchor_point(Point(0.5f, 0.5f));
  set_content_size(Director::SharedInstance()->win_size());
  set_position(Point(0, 0));
  for (MenuItem* item : items) AddChild(item);
  return true;
}

void Menu::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_) LetGo();
}

void Menu::AddChild(Node* child, int z_order, int tag) {
  if (!dynamic_cast<MenuItem*>(child)) {
    Log(LogPriority::kError, "Menu: only menu items can be added (tag %d)",
        child ? child->tag() : tag);
    return;
  }
  Layer::AddChild(child, z_order, tag);
}

void Menu::RemoveChild(Node* child, bool cleanup) {
  // Without this the removed item would stay selected and held, and the end of the touch could
  // still fire it.
  if (child && child == pressed_item_) LetGo();
  Layer::RemoveChild(child, cleanup);
}

void Menu::RemoveAllChildren(bool cleanup) {
  // Node::RemoveAllChildren detaches children without calling RemoveChild, so the held item has to
  // be let go here too.
  LetGo();
  Layer::RemoveAllChildren(cleanup);
}

void Menu::SetPressedItem(MenuItem* item) {
  // Retains first, so setting the item already held cannot free it in between.
  if (item) item->Retain();
  if (pressed_item_) pressed_item_->Release();
  pressed_item_ = item;
}

void Menu::LetGo() {
  if (!pressed_item_) return;
  pressed_item_->Unselected();
  SetPressedItem(nullptr);
}

MenuItem* Menu::ItemAt(const Point& world_point) const {
  const std::vector<Node*>& items = children();
  // Children are kept in drawing order, so going backwards finds the topmost of overlapping items
  // first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->enabled() && item->ContainsWorldPoint(world_point) &&
        ScrollView::IsShownAt(item, world_point)) {
      return item;
    }
  }
  return nullptr;
}

bool Menu::TouchBegan(Touch* touch) {
  // A touch whose end never reached the menu (its touches were off meanwhile) is over.
  LetGo();
  if (!enabled_) return false;
  MenuItem* item = ItemAt(touch->location());
  if (!item) return false;
  SetPressedItem(item);
  item->Selected();
  return true;
}

void Menu::TouchMoved(Touch* touch) {
  if (!pressed_item_) return;
  const bool on_item = pressed_item_->enabled() && !ScrollView::IsDraggedByEnclosingView(this) &&
                       pressed_item_->ContainsWorldPoint(touch->location()) &&
                       ScrollView::IsShownAt(pressed_item_, touch->location());
  // Acts only on a change, so Selected and Unselected are not repeated for every move.
  if (on_item == pressed_item_->is_selected()) return;
  if (on_item) {
    pressed_item_->Selected();
  } else {
    pressed_item_->Unselected();
  }
}

void Menu::TouchEnded(Touch* touch) {
  if (!pressed_item_) return;
  // LetGo gives up the menu's reference, so this one keeps the item alive until Activate returns.
  // Activate comes last because its callback may also do away with the menu.
  RefPtr<MenuItem> item(pressed_item_);
  const bool on_item = !ScrollView::IsDraggedByEnclosingView(this) &&
                       item->ContainsWorldPoint(touch->location()) &&
                       ScrollView::IsShownAt(item.get(), touch->location());
  LetGo();
  if (on_item && enabled_) item->Activate();
}

void Menu::TouchCancelled(Touch* /*touch*/) {
  LetGo();
}

void Menu::OnEnter() {
  // Swallowing is settled before Layer::OnEnter, so the registration made there already carries
  // it.
  for (const Node* n = parent(); n; n = n->parent()) {
    if (dynamic_cast<const ScrollView*>(n)) set_swallows_touches(false);
  }
  Layer::OnEnter();
}

void Menu::OnExit() {
  LetGo();
  Layer::OnExit();
}

void Menu::set_opacity(uint8_t opacity) {
  Layer::set_opacity(opacity);
  for (Node* child : children()) child->set_opacity(opacity);
}

void Menu::set_color(const Color3B& color) {
  Layer::set_color(color);
  for (Node* child : children()) child->set_color(color);
}

}  // namespace engine
