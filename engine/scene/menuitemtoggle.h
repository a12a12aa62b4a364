#pragma once

#include <vector>

#include "engine/scene/menuitem.h"

namespace engine {

// A menu item that steps through its sub-items: it shows one of them (the selected index), and
// each activation moves to the next one (wrapping) before the callback runs, so the callback
// reads the new index. Pressing, enabling, opacity and colour pass on to the sub-items.
class MenuItemToggle : public MenuItem {
 public:
  static MenuItemToggle* create(Callback callback, const std::vector<MenuItem*>& items);
  ~MenuItemToggle() override;
  bool InitWithItems(Callback callback, const std::vector<MenuItem*>& items);

  void AddSubItem(MenuItem* item);
  const std::vector<MenuItem*>& sub_items() const { return sub_items_; }
  unsigned selected_index() const { return selected_index_; }
  // Shows the sub-item; an index past the end is logged and ignored.
  void set_selected_index(unsigned index);
  // The sub-item shown, or null when there is none.
  MenuItem* selected_item() const;

  void Activate() override;
  void Selected() override;
  void Unselected() override;
  void set_enabled(bool enabled) override;
  void set_opacity(uint8_t opacity) override;
  void set_color(const Color3B& color) override;

 protected:
  MenuItemToggle() = default;

 private:
  void ShowSelectedItem();

  std::vector<MenuItem*> sub_items_;
  unsigned selected_index_ = 0;
};

}  // namespace engine
