#pragma once

#include <vector>

#include "engine/base/point.h"
#include "engine/core/touch.h"

namespace engine {

class TouchDelegate;

// Delivers touches to targeted handlers sorted by priority (lower number first, ties in order of
// registration). A handler claims a touch by accepting its beginning and then receives its moves
// and its end; a claiming handler that swallows keeps the touch from the handlers after it.
// One touch at a time: a second finger while one is down is ignored.
// Handlers may be added, removed or re-prioritised from inside a handler: a removed handler gets
// nothing more; additions and priority changes apply from the next touch event. A handler that is
// an engine object is retained while it is called, so it may remove and free itself.
class TouchDispatcher {
 public:
  TouchDispatcher();
  ~TouchDispatcher();
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  void AddTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
  void RemoveDelegate(TouchDelegate* delegate);
  void RemoveAllDelegates();
  void SetPriority(int priority, TouchDelegate* delegate);
  bool HasDelegate(const TouchDelegate* delegate) const;
  int PriorityOf(const TouchDelegate* delegate) const;

  bool dispatch_events() const { return dispatch_events_; }
  void set_dispatch_events(bool dispatch) { dispatch_events_ = dispatch; }

  // Input from the platform, in world points.
  void TouchesBegan(int id, const Point& location);
  void TouchesMoved(int id, const Point& location);
  void TouchesEnded(int id, const Point& location);
  void TouchesCancelled(int id, const Point& location);

  // Ends the touch that is down, if any, as cancelled (the claimers hear TouchCancelled). The
  // platform calls it when the application loses the screen, so that a touch whose end never
  // arrives does not block the touches after it. A new touch with the id of the one down does
  // the same before it begins.
  void CancelActiveTouch();

  // True while a touch is down.
  bool touch_active() const { return touch_active_; }

 private:
  struct Handler;
  enum class Phase { kMoved, kEnded, kCancelled };
  void DeliverToClaimers(Phase phase);
  void ApplyPending();

  std::vector<Handler> handlers_;
  std::vector<Handler> pending_;
  Touch touch_;
  bool touch_active_ = false;
  bool dispatching_ = false;
  bool resort_ = false;
  bool dispatch_events_ = true;
  unsigned next_order_ = 0;
};

}  // namespace engine
