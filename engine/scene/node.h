#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/affinetransform.h"
#include "engine/base/color.h"
#include "engine/base/point.h"
#include "engine/base/rect.h"
#include "engine/base/ref.h"
#include "engine/base/size.h"
#include "engine/core/scheduler.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Touch;

// The scene graph's node: a transform, children, actions and timers.
//
// Children are kept ordered by z-order, then by order of arrival, and drawn in that order
// (negative z-orders below the node itself). Position is the anchor point's place in the parent;
// rotation is in degrees, clockwise; scale_x and scale_y are separate. Opacity and colour belong to
// the node alone; the drawing nodes use their own.
//
// A node runs (is_running) between OnEnter and OnExit, while it is on the stage of the running
// scene; its actions and timers are paused while it is off the stage. Cleanup stops every action
// and timer of the node and of its subtree; removing a child with clean-up does it. A node that is
// freed stops observing notifications it observed under its own address.
class Node : public Ref {
 public:
  static constexpr int kInvalidTag = -1;
  static constexpr unsigned kRepeatForever = Scheduler::kRepeatForever;

  static Node* create();
  virtual bool init();
  ~Node() override;

  // Children.
  void AddChild(Node* child);
  void AddChild(Node* child, int z_order);
  virtual void AddChild(Node* child, int z_order, int tag);
  virtual void RemoveChild(Node* child, bool cleanup = true);
  void RemoveChildByTag(int tag, bool cleanup = true);
  virtual void RemoveAllChildren(bool cleanup = true);
  void RemoveFromParent(bool cleanup = true);
  virtual void ReorderChild(Node* child, int z_order);
  // The first child with the tag, or null.
  Node* GetChildByTag(int tag) const;
  const std::vector<Node*>& children() const { return children_; }
  unsigned children_count() const { return static_cast<unsigned>(children_.size()); }
  Node* parent() const { return parent_; }

  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }
  int z_order() const { return z_order_; }
  // Moves the node to the z-order among its siblings.
  void set_z_order(int z_order);
  void* user_data() const { return user_data_; }
  void set_user_data(void* data) { user_data_ = data; }
  Ref* user_object() const { return user_object_; }
  // Retained.
  void set_user_object(Ref* object);

  // Geometry.
  virtual bool visible() const { return visible_; }
  virtual void set_visible(bool visible) { visible_ = visible; }
  const Point& position() const { return position_; }
  virtual void set_position(const Point& position);
  void set_position(float x, float y) { set_position(Point(x, y)); }
  float position_x() const { return position_.x; }
  float position_y() const { return position_.y; }
  void set_position_x(float x) { set_position(Point(x, position_.y)); }
  void set_position_y(float y) { set_position(Point(position_.x, y)); }
  const Point& anchor_point() const { return anchor_point_; }
  virtual void set_anchor_point(const Point& anchor);
  Point anchor_point_in_points() const;
  // When set, position places the node's lower-left corner instead of its anchor point.
  bool ignore_anchor_point_for_position() const { return ignore_anchor_point_; }
  void set_ignore_anchor_point_for_position(bool ignore) { ignore_anchor_point_ = ignore; }
  const Size& content_size() const { return content_size_; }
  virtual void set_content_size(const Size& size);
  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }
  // The common scale; meaningful when x and y agree (returns scale_x).
  float scale() const { return scale_x_; }
  virtual void set_scale_x(float scale);
  virtual void set_scale_y(float scale);
  void set_scale(float scale);
  void set_scale(float scale_x, float scale_y);
  float rotation() const { return rotation_; }
  virtual void set_rotation(float degrees);

  // Opacity (0..255) and colour of the node itself.
  uint8_t opacity() const { return opacity_; }
  virtual void set_opacity(uint8_t opacity) { opacity_ = opacity; }
  const Color3B& color() const { return color_; }
  virtual void set_color(const Color3B& color) { color_ = color; }

  // The node's rectangle (0, 0, content size) in its parent's space.
  Rect bounding_box() const;
  AffineTransform NodeToParentTransform() const;
  AffineTransform ParentToNodeTransform() const;
  AffineTransform NodeToWorldTransform() const;
  AffineTransform WorldToNodeTransform() const;
  Point ConvertToNodeSpace(const Point& world_point) const;
  Point ConvertToWorldSpace(const Point& node_point) const;
  // Relative to the anchor point.
  Point ConvertToNodeSpaceAR(const Point& world_point) const;
  Point ConvertToWorldSpaceAR(const Point& node_point) const;
  Point ConvertTouchToNodeSpace(const Touch* touch) const;
  Point ConvertTouchToNodeSpaceAR(const Touch* touch) const;

  // Actions. RunAction returns the action; it starts on the next frame's action step.
  Action* RunAction(Action* action);
  void StopAllActions();
  void StopAction(Action* action);
  void StopActionByTag(int tag);
  Action* GetActionByTag(int tag) const;
  unsigned NumberOfRunningActions() const;

  // Per-frame Update(dt).
  void ScheduleUpdate() { ScheduleUpdateWithPriority(0); }
  void ScheduleUpdateWithPriority(int priority);
  void UnscheduleUpdate();
  virtual void Update(float dt);

  // Timers calling a method of this node (or of a class derived from it).
  template <class T>
  void Schedule(void (T::*method)(float), float interval = 0, unsigned repeat = kRepeatForever,
                float delay = 0) {
    ScheduleMethod(static_cast<Scheduler::Method>(method), interval, repeat, delay);
  }
  template <class T>
  void ScheduleOnce(void (T::*method)(float), float delay) {
    ScheduleMethod(static_cast<Scheduler::Method>(method), 0, 0, delay);
  }
  template <class T>
  void Unschedule(void (T::*method)(float)) {
    UnscheduleMethod(static_cast<Scheduler::Method>(method));
  }
  template <class T>
  bool IsScheduled(void (T::*method)(float)) const {
    return IsMethodScheduled(static_cast<Scheduler::Method>(method));
  }
  // Timers calling a callback, known by a key.
  void Schedule(const std::string& key, std::function<void(float)> callback, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  void ScheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
  void Unschedule(const std::string& key);
  bool IsScheduled(const std::string& key) const;
  // Every timer and the per-frame update.
  void UnscheduleAll();

  // Pausing: both kinds together, or actions and timers (with the per-frame update) apart.
  void PauseSchedulerAndActions();
  void ResumeSchedulerAndActions();
  void PauseActions();
  void ResumeActions();
  void PauseTimers();
  void ResumeTimers();
  bool actions_paused() const { return actions_paused_; }
  bool timers_paused() const { return timers_paused_; }

  // The stage.
  bool is_running() const { return running_; }
  virtual void OnEnter();
  virtual void OnEnterTransitionDidFinish();
  virtual void OnExit();
  // Stops every action and timer of this node and its subtree.
  virtual void Cleanup();

  // Drawing: Visit places the node (world transform), visits the children below it, draws it,
  // then visits the rest. Draw uses world_transform().
  virtual void Visit(Renderer* renderer, const AffineTransform& parent_world);
  virtual void Draw(Renderer* renderer);
  const AffineTransform& world_transform() const { return world_transform_; }

  Scheduler* scheduler() const;
  ActionManager* action_manager() const;

 protected:
  Node();
  // Called when a child is added, before it enters the stage; subclasses may check it.
  virtual void OnChildAdded(Node* child);

 private:
  void InsertChild(Node* child, int z_order);
  void DetachChild(Node* child, bool cleanup);
  void ScheduleMethod(Scheduler::Method method, float interval, unsigned repeat, float delay);
  void UnscheduleMethod(Scheduler::Method method);
  bool IsMethodScheduled(Scheduler::Method method) const;
  bool timers_on_hold() const { return !running_ || timers_paused_; }

  std::vector<Node*> children_;
  Node* parent_ = nullptr;
  int tag_ = kInvalidTag;
  int z_order_ = 0;
  unsigned order_of_arrival_ = 0;
  void* user_data_ = nullptr;
  Ref* user_object_ = nullptr;

  bool visible_ = true;
  Point position_;
  Point anchor_point_;
  bool ignore_anchor_point_ = false;
  Size content_size_;
  float scale_x_ = 1;
  float scale_y_ = 1;
  float rotation_ = 0;
  uint8_t opacity_ = 255;
  Color3B color_;
  AffineTransform world_transform_;

  bool running_ = false;
  bool actions_paused_ = false;
  bool timers_paused_ = false;
};

}  // namespace engine
