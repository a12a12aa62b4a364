/*
 * Keeps a list of items of which only the shown one is a child. AddSubItem retains each item for
 * the list, ShowSelectedItem swaps the child and fits the toggle's size to it, and Activate steps
 * the index before the callback runs.
 */
#include "engine/scene/menuitemtoggle.h"

#include "engine/base/create.h"
#include "engine/base/log.h"

namespace engine {

MenuItemToggle* MenuItemToggle::create(Callback callback, const std::vector<MenuItem*>& items) {
  return InitAndAutoreleaseWith(new MenuItemToggle(), [&](MenuItemToggle* toggle) {
    return toggle->InitWithItems(std::move(callback), items);
  });
}

MenuItemToggle::~MenuItemToggle() {
  // Gives back the list's references; the shown item's second one, held as a child, is released by
  // Node's destructor.
  for (MenuItem* item : sub_items_) item->Release();
}

bool MenuItemToggle::InitWithItems(Callback callback, const std::vector<MenuItem*>& items) {
  if (!InitWithCallback(std::move(callback))) return false;
  for (MenuItem* item : items) AddSubItem(item);
  return true;
}

void MenuItemToggle::AddSubItem(MenuItem* item) {
  if (!item) return;
  item->Retain();
  sub_items_.push_back(item);
  // Only the first item needs showing at once; later ones wait until the index reaches them.
  if (sub_items_.size() == 1) ShowSelectedItem();
}

MenuItem* MenuItemToggle::selected_item() const {
  return selected_index_ < sub_items_.size() ? sub_items_[selected_index_] : nullptr;
}

void MenuItemToggle::set_selected_index(unsigned index) {
  if (index >= sub_items_.size()) {
    Log(LogPriority::kWarn, "MenuItemToggle: index %u of %zu items", index, sub_items_.size());
    return;
  }
  // selected_item() is not null here, as the same index has just been checked against the list.
  if (index == selected_index_ && selected_item()->parent() == this) return;
  selected_index_ = index;
  ShowSelectedItem();
}

void MenuItemToggle::ShowSelectedItem() {
  for (MenuItem* item : sub_items_) {
    // Without cleanup a hidden sub-item keeps its actions and timers for the next time it is
    // shown. The list's reference keeps it alive meanwhile.
    if (item->parent() == this) RemoveChild(item, false);
  }
  MenuItem* item = selected_item();
  if (!item) return;
  const Size size = item->content_size();
  set_content_size(size);
  const Point anchor = item->anchor_point();
  // A 120 by 40 item anchored at its centre goes to (60, 20), which puts its lower-left corner on
  // the toggle's.
  item->set_position(Point(size.width * anchor.x, size.height * anchor.y));
  AddChild(item);
}

void MenuItemToggle::Activate() {
  if (!enabled()) return;
  if (!sub_items_.empty()) {
    // With three items, index 2 gives (2 + 1) % 3 = 0. The list must not be empty, since a modulo
    // by zero is undefined.
    set_selected_index((selected_index_ + 1) % static_cast<unsigned>(sub_items_.size()));
  }
  MenuItem::Activate();
}

void MenuItemToggle::Selected() {
  MenuItem::Selected();
  if (MenuItem* item = selected_item()) item->Selected();
}

void MenuItemToggle::Unselected() {
  MenuItem::Unselected();
  if (MenuItem* item = selected_item()) item->Unselected();
}

void MenuItemToggle::set_enabled(bool enabled) {
  MenuItem::set_enabled(enabled);
  for (MenuItem* item : sub_items_) item->set_enabled(enabled);
}

void MenuItemToggle::set_opacity(uint8_t opacity) {
  MenuItem::set_opacity(opacity);
  for (MenuItem* item : sub_items_) item->set_opacity(opacity);
}

void MenuItemToggle::set_color(const Color3B& color) {
  MenuItem::set_color(color);
  for (MenuItem* item : sub_items_) item->set_color(color);
}

}  // namespace engine
