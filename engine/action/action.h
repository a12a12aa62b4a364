#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts an action on its target,
// steps it every frame with the scaled delta time and stops it when it is done.
class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  // A new action like this one, not started (autoreleased).
  virtual Action* Clone() const = 0;
  // The opposite action where that is meaningful (autoreleased); otherwise null after a soft
  // assertion.
  virtual Action* Reverse() const;

  virtual void StartWithTarget(Node* target);
  // Called when the action finishes or is removed; the target is forgotten.
  virtual void Stop();
  virtual bool IsDone() const;
  // Advances by dt seconds.
  virtual void Step(float dt) = 0;
  // Sets the state for progress t (0 = start, 1 = end).
  virtual void Update(float t);
  // The action was started while the frame's actions were being stepped (from another action's
  // call-back, say), so it joins on the next frame. Its start then lies at the end of the frame
  // before, and its first step counts that frame's time: a chain of actions keeps time instead
  // of losing a frame at every link.
  virtual void JoinLate() {}

  Node* target() const { return target_; }
  Node* original_target() const { return original_target_; }
  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* original_target_ = nullptr;

 private:
  int tag_ = kInvalidTag;
};

}  // namespace engine
