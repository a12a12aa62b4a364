#pragma once

#include "engine/scene/layer.h"

namespace engine {

class ScrollViewDelegate;

// A window onto a larger content node (the container) that the player drags.
//
// The view is view_size() large from the scroll view's lower-left corner; the content offset is
// the container's position in it, from max_container_offset() (0, 0: content's lower-left corner
// at the view's) down to min_container_offset() (content's far edge at the view's). Drawing is
// clipped to the view when clipping_to_bounds() is on.
//
// Touches: the scroll view claims touches that begin inside its view but never swallows them,
// so the buttons and menus in the content get them too (a menu inside a scroll view does not
// swallow). Once a touch has travelled kDragDistance points it drags: the content follows it
// along the scroll direction, and the buttons and menu items no longer fire for that touch
// (IsDraggedByEnclosingView). Released, the content glides to a stop and, when it lies beyond
// its bounds, moves back inside them. Offsets set in code are kept as given, even beyond them.
//
// Children added to the scroll view go into the container. The delegate (not retained) hears
// every change of the offset and of the zoom.
class ScrollView : public Layer {
 public:
  enum class Direction { kHorizontal, kVertical, kBoth };

  static constexpr int kDefaultTouchPriority = 0;
  static constexpr float kDragDistance = 8;
  static constexpr float kAnimationDuration = 0.15f;

  static ScrollView* create(const Size& view_size, Node* container = nullptr);
  ~ScrollView() override;
  bool InitWithViewSize(const Size& view_size, Node* container);

  Node* container() const { return container_; }
  // Replaces the content; a null container is replaced by an empty node.
  void set_container(Node* container);
  const Size& view_size() const { return view_size_; }
  void set_view_size(const Size& size);
  Direction direction() const { return direction_; }
  void set_direction(Direction direction) { direction_ = direction; }
  bool bounceable() const { return bounceable_; }
  // Without bouncing a drag never takes the content beyond its bounds.
  void set_bounceable(bool bounceable) { bounceable_ = bounceable; }
  bool clipping_to_bounds() const { return clipping_to_bounds_; }
  void set_clipping_to_bounds(bool clipping) { clipping_to_bounds_ = clipping; }
  ScrollViewDelegate* delegate() const { return delegate_; }
  void set_delegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  Point content_offset() const;
  // At once, or moving there over kAnimationDuration.
  void set_content_offset(const Point& offset, bool animated = false);
  void set_content_offset_in_duration(const Point& offset, float duration);
  Point min_container_offset() const;
  Point max_container_offset() const;

  float zoom_scale() const;
  void set_zoom_scale(float scale);

  // True while the current touch drags the content.
  bool is_dragging() const { return dragging_; }
  // True once the current (or last) touch travelled far enough to drag.
  bool is_touch_moved() const { return touch_moved_; }
  // True while the content glides or moves to an offset.
  bool is_scrolling() const { return gliding_ || animating_; }
  // The view in world points.
  Rect view_rect() const;

  // Whether a touch at a world point may reach a node: the node and all its ancestors are
  // visible and the point lies inside every enclosing clipping scroll view.
  static bool IsShownAt(const Node* node, const Point& world_point);
  // Whether an enclosing scroll view is dragging the current touch. Valid once the views have had
  // the touch's beginning: for handlers after them (control buttons) at every step, for menus
  // (before them, not swallowing inside a view) from the first move on.
  static bool IsDraggedByEnclosingView(const Node* node);

  void AddChild(Node* child, int z_order, int tag) override;
  using Node::AddChild;

  bool TouchBegan(Touch* touch) override;
  void TouchMoved(Touch* touch) override;
  void TouchEnded(Touch* touch) override;
  void TouchCancelled(Touch* touch) override;
  void OnExit() override;
  void Update(float dt) override;
  void Visit(Renderer* renderer, const AffineTransform& parent_world) override;

 protected:
  ScrollView() = default;

 private:
  Point Clamped(const Point& offset) const;
  Point AlongDirection(const Point& delta) const;
  void MoveContent(const Point& offset);
  void StopScrolling();
  void EndDrag();
  void RefreshUpdate();

  Node* container_ = nullptr;
  Size view_size_;
  Direction direction_ = Direction::kBoth;
  bool bounceable_ = true;
  bool clipping_to_bounds_ = true;
  ScrollViewDelegate* delegate_ = nullptr;

  bool touch_claimed_ = false;
  bool touch_moved_ = false;
  bool dragging_ = false;
  Point glide_step_;  // points per 1/60 s
  bool gliding_ = false;
  bool animating_ = false;
  Point animation_from_;
  Point animation_to_;
  float animation_duration_ = 0;
  float animation_elapsed_ = 0;
};

}  // namespace engine
