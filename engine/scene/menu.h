#pragma once

#include <vector>

#include "engine/scene/layer.h"

namespace engine {

class MenuItem;

// A layer of menu items that takes touches at priority -128 and swallows the touches it claims.
// A touch that begins on an enabled, visible item claims it and shows the item pressed; the item
// is shown pressed while the touch stays on it and fires when the touch ends on it. A touch that
// begins elsewhere is not claimed. The priority may change while the menu is on the stage.
// A menu inside a scroll view lets the view have its touches too, so a drag that begins on an
// item scrolls the view and the item does not fire.
//
// A menu is window-sized and placed at (0, 0), so its items' positions are window points. Its
// opacity and colour pass on to its items.
class Menu : public Layer {
 public:
  static constexpr int kDefaultTouchPriority = -128;

  static Menu* create();
  static Menu* create(const std::vector<MenuItem*>& items);
  ~Menu() override;
  bool init() override;
  bool InitWithItems(const std::vector<MenuItem*>& items);

  bool enabled() const { return enabled_; }
  // A disabled menu claims no touch; a touch it holds is let go without firing.
  void set_enabled(bool enabled);
  // The item held by the touch now, or null.
  MenuItem* pressed_item() const { return pressed_item_; }

  // Only menu items belong in a menu; anything else is logged and left out.
  void AddChild(Node* child, int z_order, int tag) override;
  using Node::AddChild;
  void RemoveChild(Node* child, bool cleanup = true) override;
  void RemoveAllChildren(bool cleanup = true) override;

  bool TouchBegan(Touch* touch) override;
  void TouchMoved(Touch* touch) override;
  void TouchEnded(Touch* touch) override;
  void TouchCancelled(Touch* touch) override;
  void OnEnter() override;
  void OnExit() override;

  void set_opacity(uint8_t opacity) override;
  void set_color(const Color3B& color) override;

 protected:
  Menu() = default;

 private:
  MenuItem* ItemAt(const Point& world_point) const;
  // Lets go of the held item without firing it.
  void LetGo();
  void SetPressedItem(MenuItem* item);

  MenuItem* pressed_item_ = nullptr;  // retained while held
  bool enabled_ = true;
};

}  // namespace engine
