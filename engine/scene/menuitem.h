#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

// Something a Menu can press: it is selected while a touch holds it and activated when the
// touch ends on it. Activating runs the callback (with the item as sender) when the item is
// enabled; an item without a callback does nothing. Anchored at its centre.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;

  static MenuItem* create(Callback callback = nullptr);
  bool InitWithCallback(Callback callback);

  virtual void Activate();
  virtual void Selected();
  virtual void Unselected();
  bool is_selected() const { return selected_; }
  bool enabled() const { return enabled_; }
  virtual void set_enabled(bool enabled);
  void set_callback(Callback callback) { callback_ = std::move(callback); }
  bool has_callback() const { return static_cast<bool>(callback_); }

  // Whether a world point lies on the item.
  bool ContainsWorldPoint(const Point& world_point) const;

 protected:
  MenuItem() = default;

 private:
  Callback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

}  // namespace engine
