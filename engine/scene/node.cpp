/*
 * Implements the tree a scene is built from: ownership of children, transforms, stage life,
 * timers, actions and drawing. A parent retains its children and keeps them sorted by z, an order
 * Visit relies on. AddChild and DetachChild bring a child on and off the stage, and OnEnter and
 * OnExit spread this down the tree. Actions and timers are kept by the director's managers under
 * the node as target, so leaving the stage pauses them, and Cleanup or the destructor removes
 * them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/action.h"
#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/core/actionmanager.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/touch.h"

namespace engine {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
unsigned next_order_of_arrival = 0;

// Children retained for an iteration that may add or remove children.
class ChildrenSnapshot {
 public:
  explicit ChildrenSnapshot(const std::vector<Node*>& children) : children_(children) {
    for (Node* child : children_) child->Retain();
  }
  ~ChildrenSnapshot() {
    for (Node* child : children_) child->Release();
  }
  const std::vector<Node*>& children() const { return children_; }

 private:
  // A copy of the list, so a change to the node's own vector does not disturb the loop over it.
  std::vector<Node*> children_;
};
}  // namespace

Node::Node() = default;

Node* Node::create() {
  return InitAndAutorelease(new Node());
}

bool Node::init() {
  return true;
}

Node::~Node() {
  // An observation left behind would call into a freed node at the next post.
  NotificationCenter::SharedInstance()->RemoveAllObservers(this);
  UnscheduleAll();
  // The managers refer to the node as a target, so nothing of it may remain there once it is
  // freed.
  action_manager()->RemoveAllActionsFromTarget(this);
  for (Node* child : children_) {
    // A child retained elsewhere outlives this node and must not keep a pointer to it.
    child->parent_ = nullptr;
    child->Release();
  }
  if (user_object_) user_object_->Release();
}

Scheduler* Node::scheduler() const {
  return Director::SharedInstance()->scheduler();
}
ActionManager* Node::action_manager() const {
  return Director::SharedInstance()->action_manager();
}

// ---- children ----

void Node::AddChild(Node* child) {
  // Passes on the child's own z and tag, so the short forms do not reset them. The null tests
  // leave it to the full form to deal with a null child.
  AddChild(child, child ? child->z_order_ : 0, child ? child->tag_ : kInvalidTag);
}

void Node::AddChild(Node* child, int z_order) {
  AddChild(child, z_order, child ? child->tag_ : kInvalidTag);
}

void Node::AddChild(Node* child, int z_order, int tag) {
  // A child must have no parent yet, so moving it means removing it first. The plain check after
  // each assertion turns the bad call down where execution goes on.
  COVEN_ASSERT(child != nullptr);
  if (child == nullptr) return;
  COVEN_ASSERT(child->parent_ == nullptr);
  if (child->parent_ != nullptr) return;
  COVEN_ASSERT(child != this);
  if (child == this) return;
  child->Retain();
  child->tag_ = tag;
  // Parent and list are set before OnEnter, so the child's handlers can already look up the tree.
  child->parent_ = this;
  InsertChild(child, z_order);
  OnChildAdded(child);
  if (running_) {
    child->OnEnter();
    child->OnEnterTransitionDidFinish();
  }
}

// Example: among children with z 0, 0 and 2, a new child with z 0 goes third, after its equals and
// before the 2.
void Node::InsertChild(Node* child, int z_order) {
  child->z_order_ = z_order;
  child->order_of_arrival_ = next_order_of_arrival++;
  // Kept sorted by (z, arrival): the new child goes after every child of lower or equal z.
  auto it = std::upper_bound(children_.begin(), children_.end(), z_order,
                             [](int z, const Node* n) { return z < n->z_order_; });
  children_.insert(it, child);
}

void Node::OnChildAdded(Node* child) {
  (void)child;
}

void Node::RemoveChild(Node* child, bool cleanup) {
  if (child == nullptr || child->parent_ != this) return;
  DetachChild(child, cleanup);
}

void Node::DetachChild(Node* child, bool cleanup) {
  // Exit and cleanup run while the child is still linked to its parent. The release comes last,
  // since it may free the child.
  if (child->running_) child->OnExit();
  if (cleanup) child->Cleanup();
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
  child->Release();
}

void Node::RemoveChildByTag(int tag, bool cleanup) {
  Node* child = GetChildByTag(tag);
  if (child == nullptr) {
    Log(LogPriority::kDebug, "Node::RemoveChildByTag: no child with tag %d", tag);
    return;
  }
  RemoveChild(child, cleanup);
}

void Node::RemoveAllChildren(bool cleanup) {
  while (!children_.empty()) DetachChild(children_.back(), cleanup);
}

void Node::RemoveFromParent(bool cleanup) {
  // Goes through the parent's virtual RemoveChild, so a parent such as Menu can let go of the
  // child first.
  if (parent_ != nullptr) parent_->RemoveChild(this, cleanup);
}

void Node::ReorderChild(Node* child, int z_order) {
  if (child == nullptr || child->parent_ != this) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  // Inserting counts as a new arrival, so even an unchanged z moves the child on top of its
  // equals. The parent's reference carries over, so there is no retain or release.
  InsertChild(child, z_order);
}

void Node::set_z_order(int z_order) {
  if (parent_ != nullptr) {
    // Under a parent the sorted list has to change with the value; without one, storing it is
    // enough.
    parent_->ReorderChild(this, z_order);
  } else {
    z_order_ = z_order;
  }
}

Node* Node::GetChildByTag(int tag) const {
  // When children share a tag, the first in drawing order is returned.
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

void Node::set_user_object(Ref* object) {
  // Retains before releasing, so setting the same object again cannot free it.
  if (object) object->Retain();
  if (user_object_) user_object_->Release();
  user_object_ = object;
}

// ---- geometry ----

void Node::set_position(const Point& position) {
  position_ = position;
}
void Node::set_anchor_point(const Point& anchor) {
  anchor_point_ = anchor;
}
void Node::set_content_size(const Size& size) {
  content_size_ = size;
}
void Node::set_scale_x(float scale) {
  scale_x_ = scale;
}
void Node::set_scale_y(float scale) {
  scale_y_ = scale;
}
void Node::set_scale(float scale) {
  set_scale_x(scale);
  set_scale_y(scale);
}
void Node::set_scale(float scale_x, float scale_y) {
  set_scale_x(scale_x);
  set_scale_y(scale_y);
}
void Node::set_rotation(float degrees) {
  rotation_ = degrees;
}

Point Node::anchor_point_in_points() const {
  return Point(anchor_point_.x * content_size_.width, anchor_point_.y * content_size_.height);
}

AffineTransform Node::NodeToParentTransform() const {
  Point anchor = anchor_point_in_points();
  // Example: size 100 by 50, anchor (0.5, 0.5) and position (200, 100) put the lower-left corner
  // at (150, 75). With the anchor ignored, place becomes (250, 125) and the corner lands on (200,
  // 100).
  Point place = position_;
  if (ignore_anchor_point_) place += anchor;
  AffineTransform t = AffineTransform::Identity().Translated(place.x, place.y);
  // Rotation is clockwise, so it turns by minus the angle in y-up space.
  if (rotation_ != 0) t = t.Rotated(-rotation_ * kDegreesToRadians);
  // The steps are written from the parent inwards: a point is first shifted by minus the anchor,
  // then scaled, turned and placed, which makes the anchor the pivot.
  if (scale_x_ != 1 || scale_y_ != 1) t = t.Scaled(scale_x_, scale_y_);
  if (anchor.x != 0 || anchor.y != 0) t = t.Translated(-anchor.x, -anchor.y);
  return t;
}

AffineTransform Node::ParentToNodeTransform() const {
  return NodeToParentTransform().Inverted();
}

AffineTransform Node::NodeToWorldTransform() const {
  // Worked out from the chain of parents at each call, so it is current even when Visit has not
  // yet refreshed world_transform_.
  AffineTransform t = NodeToParentTransform();
  for (const Node* p = parent_; p != nullptr; p = p->parent_)
    t = t.Concat(p->NodeToParentTransform());
  return t;
}

AffineTransform Node::WorldToNodeTransform() const {
  return NodeToWorldTransform().Inverted();
}

Rect Node::bounding_box() const {
  return NodeToParentTransform().Apply(Rect(0, 0, content_size_.width, content_size_.height));
}

Point Node::ConvertToNodeSpace(const Point& world_point) const {
  return WorldToNodeTransform().Apply(world_point);
}

Point Node::ConvertToWorldSpace(const Point& node_point) const {
  return NodeToWorldTransform().Apply(node_point);
}

Point Node::ConvertToNodeSpaceAR(const Point& world_point) const {
  // Measured from the anchor, not the lower-left corner: in a 100 by 50 node anchored at its
  // centre, local (60, 30) becomes (10, 5).
  return ConvertToNodeSpace(world_point) - anchor_point_in_points();
}

Point Node::ConvertToWorldSpaceAR(const Point& node_point) const {
  return ConvertToWorldSpace(node_point + anchor_point_in_points());
}

Point Node::ConvertTouchToNodeSpace(const Touch* touch) const {
  return ConvertToNodeSpace(touch->location());
}

Point Node::ConvertTouchToNodeSpaceAR(const Touch* touch) const {
  return ConvertToNodeSpaceAR(touch->location());
}

// ---- actions ----

Action* Node::RunAction(Action* action) {
  COVEN_ASSERT(action != nullptr);
  if (action == nullptr) return nullptr;
  // An action started off the stage is added paused, and OnEnter resumes it.
  action_manager()->AddAction(action, this, !running_ || actions_paused_);
  return action;
}

void Node::StopAllActions() {
  action_manager()->RemoveAllActionsFromTarget(this);
}
void Node::StopAction(Action* action) {
  action_manager()->RemoveAction(action);
}
void Node::StopActionByTag(int tag) {
  action_manager()->RemoveActionByTag(tag, this);
}
Action* Node::GetActionByTag(int tag) const {
  return action_manager()->GetActionByTag(tag, const_cast<Node*>(this));
}
unsigned Node::NumberOfRunningActions() const {
  return action_manager()->NumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// ---- timers ----

void Node::ScheduleUpdateWithPriority(int priority) {
  scheduler()->ScheduleUpdate(this, priority, timers_on_hold());
}

void Node::UnscheduleUpdate() {
  scheduler()->UnscheduleUpdate(this);
}

void Node::Update(float dt) {
  (void)dt;
}

void Node::ScheduleMethod(Scheduler::Method method, float interval, unsigned repeat, float delay) {
  scheduler()->Schedule(this, method, interval, repeat, delay, timers_on_hold());
}

void Node::UnscheduleMethod(Scheduler::Method method) {
  scheduler()->Unschedule(this, method);
}

bool Node::IsMethodScheduled(Scheduler::Method method) const {
  return scheduler()->IsScheduled(const_cast<Node*>(this), method);
}

void Node::Schedule(const std::string& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
  scheduler()->Schedule(this, key, std::move(callback), interval, repeat, delay, timers_on_hold());
}

void Node::ScheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
  Schedule(key, std::move(callback), 0, 0, delay);
}

void Node::Unschedule(const std::string& key) {
  scheduler()->Unschedule(this, key);
}

bool Node::IsScheduled(const std::string& key) const {
  return scheduler()->IsScheduled(this, key);
}

void Node::UnscheduleAll() {
  scheduler()->UnscheduleAllForTarget(this);
}

// ---- pausing ----

void Node::PauseSchedulerAndActions() {
  PauseActions();
  PauseTimers();
}

void Node::ResumeSchedulerAndActions() {
  ResumeActions();
  ResumeTimers();
}

void Node::PauseActions() {
  actions_paused_ = true;
  action_manager()->PauseTarget(this);
}

void Node::ResumeActions() {
  actions_paused_ = false;
  // Off the stage only the flag changes; OnEnter reads it and resumes the actions then.
  if (running_) action_manager()->ResumeTarget(this);
}

void Node::PauseTimers() {
  // Timers and actions have separate flags, so one can stay held while the other runs.
  timers_paused_ = true;
  scheduler()->PauseTarget(this);
}

void Node::ResumeTimers() {
  timers_paused_ = false;
  if (running_) scheduler()->ResumeTarget(this);
}

// ---- stage ----

void Node::OnEnter() {
  running_ = true;
  if (!actions_paused_) action_manager()->ResumeTarget(this);
  if (!timers_paused_) scheduler()->ResumeTarget(this);
  // Children added meanwhile enter through AddChild, since this node runs already.
  ChildrenSnapshot snapshot(children_);
  for (Node* child : snapshot.children()) {
    // The parent test skips a child that an earlier sibling's OnEnter removed; the running test
    // skips one that was taken out and put back, and so has entered already.
    if (child->parent_ == this && !child->running_) child->OnEnter();
  }
}

void Node::OnEnterTransitionDidFinish() {
  ChildrenSnapshot snapshot(children_);
  for (Node* child : snapshot.children()) {
    if (child->parent_ == this) child->OnEnterTransitionDidFinish();
  }
}

void Node::OnExit() {
  running_ = false;
  // Paused, not removed, and the pause flags are left alone: a node that enters again goes on
  // where it stopped, and one paused through PauseActions or PauseTimers stays paused.
  action_manager()->PauseTarget(this);
  scheduler()->PauseTarget(this);
  ChildrenSnapshot snapshot(children_);
  for (Node* child : snapshot.children()) {
    if (child->parent_ == this && child->running_) child->OnExit();
  }
}

void Node::Cleanup() {
  StopAllActions();
  UnscheduleAll();
  ChildrenSnapshot snapshot(children_);
  // Reaches the whole subtree, running or not; the children themselves stay attached.
  for (Node* child : snapshot.children()) child->Cleanup();
}

// ---- drawing ----

void Node::Visit(Renderer* renderer, const AffineTransform& parent_world) {
  // An invisible node hides its whole subtree, and world_transform_ keeps its last value
  // meanwhile.
  if (!visible_) return;
  world_transform_ = NodeToParentTransform().Concat(parent_world);
  size_t i = 0;
  // Children with negative z are drawn behind the node and the rest over it: with z values -1, 0
  // and 2 the order is -1, the node, 0, 2. One pass is enough because the list is sorted.
  for (; i < children_.size() && children_[i]->z_order_ < 0; ++i) {
    children_[i]->Visit(renderer, world_transform_);
  }
  Draw(renderer);
  for (; i < children_.size(); ++i) children_[i]->Visit(renderer, world_transform_);
}

void Node::Draw(Renderer* renderer) {
  (void)renderer;
}

}  // namespace engine
