/*
 * Moves a container node inside a fixed window, driven by touches, by code and by the per-frame
 * update. Drags, glides and animations change the offset through MoveContent, which tells the
 * delegate, while set_container places a new container at zero without telling it. A touch passes
 * from claimed to dragging to a glide or a move back inside the bounds. The update runs while
 * gliding_ or animating_ is set, so code that changes either flag has to call RefreshUpdate
 * afterwards.
 */
#include "engine/scene/scrollview.h"

#include <algorithm>
#include <cmath>

#include "engine/base/create.h"
#include "engine/core/touch.h"
#include "engine/render/renderer.h"
#include "engine/scene/scrollviewdelegate.h"

namespace engine {
namespace {

// A released drag keeps this share of its speed per 1/60 s and stops below kGlideStop.
constexpr float kGlideKeep = 0.95f;
constexpr float kGlideStop = 0.5f;

}  // namespace

ScrollView* ScrollView::create(const Size& view_size, Node* container) {
  return InitAndAutoreleaseWith(new ScrollView(), [&](ScrollView* view) {
    return view->InitWithViewSize(view_size, container);
  });
}

ScrollView::~ScrollView() {
  if (container_) container_->Release();
}

bool ScrollView::InitWithViewSize(const Size& view_size, Node* container) {
  if (!Layer::init()) return false;
  set_ignore_anchor_point_for_position(true);
  set_anchor_point(Point(0, 0));
  set_view_size(view_size);
  set_container(container);
  set_touch_priority(kDefaultTouchPriority);
  set_swallows_touches(false);
  set_touch_enabled(true);
  return true;
}

// Anchor and position are reset so that the container's position is its lower-left corner, which
// is what lets content_offset() return that position directly.
void ScrollView::set_container(Node* container) {
  if (!container) container = Node::create();
  if (container == container_) return;
  StopScrolling();
  if (container_) {
    Layer::RemoveChild(container_, true);
    container_->Release();
  }
  // This reference is the view's own; it is given back when the container is replaced or in the
  // destructor.
  container_ = container;
  container_->Retain();
  container_->set_ignore_anchor_point_for_position(true);
  container_->set_anchor_point(Point(0, 0));
  container_->set_position(Point(0, 0));
  Layer::AddChild(container_, 0, container_->tag());
}

void ScrollView::set_view_size(const Size& size) {
  view_size_ = size;
  Layer::set_content_size(size);
}

// The container itself, or a child added before there is a container, goes into the layer
// directly.
void ScrollView::AddChild(Node* child, int z_order, int tag) {
  if (container_ && child != container_) {
    container_->AddChild(child, z_order, tag);
  } else {
    Layer::AddChild(child, z_order, tag);
  }
}

Point ScrollView::content_offset() const {
  return container_->position();
}

Point ScrollView::max_container_offset() const {
  return Point(0, 0);
}

// A view 320 wide over content 800 wide gives -480 at zoom 1 and -80 at zoom 0.5. Content narrower
// than the view would give a positive number; the cap at 0 pins it to the lower-left corner and
// keeps low <= high, which std::clamp requires in Clamped.
Point ScrollView::min_container_offset() const {
  const Size& content = container_->content_size();
  const float zoom = zoom_scale();
  return Point(std::min(0.0f, view_size_.width - content.width * zoom),
               std::min(0.0f, view_size_.height - content.height * zoom));
}

Point ScrollView::Clamped(const Point& offset) const {
  const Point low = min_container_offset();
  const Point high = max_container_offset();
  return Point(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
}

Point ScrollView::AlongDirection(const Point& delta) const {
  switch (direction_) {
    case Direction::kHorizontal:
      return Point(delta.x, 0);
    case Direction::kVertical:
      return Point(0, delta.y);
    case Direction::kBoth:
      break;
  }
  return delta;
}

// An unchanged offset returns early, so the delegate hears real moves only.
void ScrollView::MoveContent(const Point& offset) {
  if (offset == container_->position()) return;
  container_->set_position(offset);
  if (delegate_) delegate_->ScrollViewDidScroll(this);
}

void ScrollView::set_content_offset(const Point& offset, bool animated) {
  if (animated) {
    set_content_offset_in_duration(offset, kAnimationDuration);
    return;
  }
  StopScrolling();
  MoveContent(offset);
}

// Only records the move; Update carries it out linearly, so 0.075 s into 0.15 s is halfway. A
// duration of zero or less moves at once, which also keeps Update from dividing by zero.
void ScrollView::set_content_offset_in_duration(const Point& offset, float duration) {
  StopScrolling();
  if (duration <= 0 || offset == content_offset()) {
    MoveContent(offset);
    return;
  }
  animating_ = true;
  animation_from_ = content_offset();
  animation_to_ = offset;
  animation_duration_ = duration;
  animation_elapsed_ = 0;
  RefreshUpdate();
}

float ScrollView::zoom_scale() const {
  return container_->scale_x();
}

// Both axes are compared because zoom_scale() reads x alone and the container may have been scaled
// unevenly. No clamping follows, so the offset can lie beyond the limits of the new zoom.
void ScrollView::set_zoom_scale(float scale) {
  if (scale == zoom_scale() && scale == container_->scale_y()) return;
  container_->set_scale(scale);
  if (delegate_) delegate_->ScrollViewDidZoom(this);
}

Rect ScrollView::view_rect() const {
  return NodeToWorldTransform().Apply(Rect(Point(), view_size_));
}

// The node's own clipping is left out when it is a scroll view itself, which is why TouchBegan
// tests view_rect() separately.
bool ScrollView::IsShownAt(const Node* node, const Point& world_point) {
  for (const Node* n = node; n; n = n->parent()) {
    if (!n->visible()) return false;
    const auto* view = dynamic_cast<const ScrollView*>(n);
    if (view && n != node && view->clipping_to_bounds_ &&
        !view->view_rect().ContainsPoint(world_point)) {
      return false;
    }
  }
  return true;
}

bool ScrollView::IsDraggedByEnclosingView(const Node* node) {
  for (const Node* n = node ? node->parent() : nullptr; n; n = n->parent()) {
    const auto* view = dynamic_cast<const ScrollView*>(n);
    if (view && view->touch_enabled() && view->touch_claimed_ && view->touch_moved_) return true;
  }
  return false;
}

void ScrollView::StopScrolling() {
  gliding_ = false;
  animating_ = false;
  glide_step_ = Point();
  RefreshUpdate();
}

void ScrollView::RefreshUpdate() {
  if (gliding_ || animating_) {
    ScheduleUpdate();
  } else {
    UnscheduleUpdate();
  }
}

// The flags are cleared before the hit test, so a touch that misses the view also wipes what the
// last one left. A hit stops a running glide or animation: the finger catches the content.
bool ScrollView::TouchBegan(Touch* touch) {
  touch_claimed_ = false;
  touch_moved_ = false;
  dragging_ = false;
  if (!IsShownAt(this, touch->location()) || !view_rect().ContainsPoint(touch->location())) {
    return false;
  }
  StopScrolling();
  touch_claimed_ = true;
  return true;
}

// Crossing the threshold does not make up for the distance already travelled: a finger going 5
// points and then 4 more in a line starts the drag at 9, and the content moves by the last 4 only.
void ScrollView::TouchMoved(Touch* touch) {
  if (!touch_claimed_) return;
  if (!touch_moved_) {
    if (touch->location().Distance(touch->start_location()) < kDragDistance) return;
    touch_moved_ = true;
    dragging_ = true;
  }
  // Drag by the finger's move, in the view's own space (the view may be scaled).
  const Point local_now = ConvertToNodeSpace(touch->location());
  const Point local_before = ConvertToNodeSpace(touch->previous_location());
  const Point step = AlongDirection(local_now - local_before);
  Point offset = content_offset() + step;
  if (!bounceable_) offset = Clamped(offset);
  // Taken before MoveContent, after which the difference would be zero. It uses the clamped
  // offset, so a drag held at an edge without bouncing leaves no speed to glide with.
  glide_step_ = offset - content_offset();
  MoveContent(offset);
}

// The last drag step serves as the glide speed. A slower release animates to the clamped offset,
// which does nothing when the content is already inside.
void ScrollView::EndDrag() {
  dragging_ = false;
  if (glide_step_.Length() >= kGlideStop) {
    gliding_ = true;
    RefreshUpdate();
  } else {
    set_content_offset(Clamped(content_offset()), true);
  }
}

// The claimed and moved flags stay set until the next touch begins or the view exits, so a button
// handled after this view can still see that the touch was a drag.
void ScrollView::TouchEnded(Touch* /*touch*/) {
  if (!touch_claimed_) return;
  if (dragging_) EndDrag();
}

void ScrollView::TouchCancelled(Touch* /*touch*/) {
  if (!touch_claimed_) return;
  if (dragging_) EndDrag();
}

// A view that leaves in the middle of a touch ignores the rest of it and no longer counts as
// dragging.
void ScrollView::OnExit() {
  touch_claimed_ = false;
  touch_moved_ = false;
  dragging_ = false;
  Layer::OnExit();
}

void ScrollView::Update(float dt) {
  // An animation goes before a glide; t is capped at 1, so a long last frame lands exactly on the
  // target.
  if (animating_) {
    animation_elapsed_ += dt;
    const float t = std::min(1.0f, animation_elapsed_ / animation_duration_);
    MoveContent(Point::Lerp(animation_from_, animation_to_, t));
    if (t >= 1) {
      animating_ = false;
      RefreshUpdate();
    }
    return;
  }
  if (!gliding_) return;
  const float frames = dt * 60;
  const Point wanted = content_offset() + glide_step_ * frames;
  const Point inside = Clamped(wanted);
  // The power makes the slowdown independent of the frame rate: one frame of 1/30 s keeps 0.95 *
  // 0.95 = 0.9025, as two of 1/60 s do. A step of 10 falls below kGlideStop after 59 such 1/60 s
  // frames.
  glide_step_ = glide_step_ * std::pow(kGlideKeep, frames);
  // With bouncing the content may overshoot for this one frame; the check below then ends the
  // glide and animates it back.
  MoveContent(bounceable_ ? wanted : inside);
  if (inside != wanted || glide_step_.Length() < kGlideStop) {
    gliding_ = false;
    set_content_offset(Clamped(content_offset()), true);
  }
}

void ScrollView::Visit(Renderer* renderer, const AffineTransform& parent_world) {
  if (!visible()) return;
  if (!clipping_to_bounds_) {
    Layer::Visit(renderer, parent_world);
    return;
  }
  // Layer::Visit takes the parent's transform, so the view's own is worked out here for the clip
  // rectangle alone.
  const AffineTransform world = NodeToParentTransform().Concat(parent_world);
  renderer->PushClip(world.Apply(Rect(Point(), view_size_)));
  Layer::Visit(renderer, parent_world);
  renderer->PopClip();
}

}  // namespace engine
