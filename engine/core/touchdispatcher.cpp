/*
 * Passes one touch at a time to handlers in priority order and records in each handler whether it
 * claimed the touch. TouchesBegan asks the handlers in turn; moves, end and cancel go through
 * DeliverToClaimers to those that accepted. While dispatching_ is set, additions go to pending_
 * and removals only set a flag, so that the loops can index handlers_; ApplyPending brings the
 * list up to date afterwards.
 */
#include "engine/core/touchdispatcher.h"

#include <algorithm>

#include "engine/base/keepalive.h"
#include "engine/base/log.h"
#include "engine/core/touchdelegate.h"

namespace engine {

// The claim is stored with the handler, so it moves along when the list is sorted between two
// events of one touch.
struct TouchDispatcher::Handler {
  TouchDelegate* delegate;
  int priority;
  bool swallows;
  unsigned order;
  bool claimed;
  bool removed;
};

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::AddTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
  if (delegate == nullptr) return;
  // A handler removed during the current dispatch no longer counts as registered, so it can be
  // added again at once and then waits in pending_.
  if (HasDelegate(delegate)) {
    Log(LogPriority::kWarn, "TouchDispatcher: handler %p is registered already", (void*)delegate);
    return;
  }
  Handler handler{delegate, priority, swallows, next_order_++, false, false};
  if (dispatching_) {
    pending_.push_back(handler);
    return;
  }
  handlers_.push_back(handler);
  resort_ = true;
  ApplyPending();
}

void TouchDispatcher::RemoveDelegate(TouchDelegate* delegate) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->delegate == delegate) {
      // A delegate has at most one live entry across both lists, so the search can end here.
      pending_.erase(it);
      return;
    }
  }
  for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
    if (it->delegate != delegate || it->removed) continue;
    if (dispatching_) {
      it->removed = true;
    } else {
      handlers_.erase(it);
    }
    return;
  }
}

void TouchDispatcher::RemoveAllDelegates() {
  pending_.clear();
  if (dispatching_) {
    for (Handler& h : handlers_) h.removed = true;
  } else {
    handlers_.clear();
  }
}

void TouchDispatcher::SetPriority(int priority, TouchDelegate* delegate) {
  for (Handler& h : pending_) {
    if (h.delegate == delegate) h.priority = priority;
  }
  for (Handler& h : handlers_) {
    if (h.delegate == delegate && !h.removed) {
      // The order number is kept, so among equal priorities the handler still ranks by its
      // registration. Inside a dispatch the sort waits until the loop is over.
      h.priority = priority;
      resort_ = true;
    }
  }
  ApplyPending();
}

bool TouchDispatcher::HasDelegate(const TouchDelegate* delegate) const {
  auto live = [delegate](const Handler& h) { return h.delegate == delegate && !h.removed; };
  return std::any_of(handlers_.begin(), handlers_.end(), live) ||
         std::any_of(pending_.begin(), pending_.end(), live);
}

// An unknown delegate gives 0, which is also a valid priority; HasDelegate tells the two apart.
int TouchDispatcher::PriorityOf(const TouchDelegate* delegate) const {
  for (const Handler& h : pending_) {
    if (h.delegate == delegate) return h.priority;
  }
  for (const Handler& h : handlers_) {
    if (h.delegate == delegate && !h.removed) return h.priority;
  }
  return 0;
}

void TouchDispatcher::CancelActiveTouch() {
  if (touch_active_) DeliverToClaimers(Phase::kCancelled);
}

void TouchDispatcher::TouchesBegan(int id, const Point& location) {
  // This holds back new touches only; a touch that is already down still gets its moves and its
  // end.
  if (!dispatch_events_) return;
  if (touch_active_ && id == touch_.id() && !dispatching_) CancelActiveTouch();  // its end was lost
  if (touch_active_) return;  // one touch at a time
  touch_ = Touch(id, location);
  // Set even if no handler claims the touch, so a second finger is ignored until this one ends.
  touch_active_ = true;
  dispatching_ = true;
  size_t count = handlers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (handlers_[i].removed) continue;
    TouchDelegate* delegate = handlers_[i].delegate;
    KeepAlive keep(delegate);
    if (!delegate->TouchBegan(&touch_)) continue;
    if (handlers_[i].removed) continue;  // removed itself while claiming
    handlers_[i].claimed = true;
    // If priorities 0 and 5 both claim and only 5 swallows, both get the moves, and a handler at 9
    // is never asked.
    if (handlers_[i].swallows) break;
  }
  dispatching_ = false;
  ApplyPending();
}

void TouchDispatcher::TouchesMoved(int id, const Point& location) {
  if (!touch_active_ || id != touch_.id()) return;
  touch_.MoveTo(location);
  DeliverToClaimers(Phase::kMoved);
}

void TouchDispatcher::TouchesEnded(int id, const Point& location) {
  if (!touch_active_ || id != touch_.id()) return;
  // MoveTo also shifts the previous location. After a move from x 10 to 14, an end at 14 keeps the
  // delta of 4, whereas an unconditional call would make it 0.
  if (location != touch_.location()) touch_.MoveTo(location);
  DeliverToClaimers(Phase::kEnded);
}

void TouchDispatcher::TouchesCancelled(int id, const Point& location) {
  if (!touch_active_ || id != touch_.id()) return;
  if (location != touch_.location()) touch_.MoveTo(location);
  DeliverToClaimers(Phase::kCancelled);
}

void TouchDispatcher::DeliverToClaimers(Phase phase) {
  dispatching_ = true;
  size_t count = handlers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (handlers_[i].removed || !handlers_[i].claimed) continue;
    TouchDelegate* delegate = handlers_[i].delegate;
    KeepAlive keep(delegate);
    switch (phase) {
      case Phase::kMoved:
        delegate->TouchMoved(&touch_);
        break;
      case Phase::kEnded:
        delegate->TouchEnded(&touch_);
        break;
      case Phase::kCancelled:
        delegate->TouchCancelled(&touch_);
        break;
    }
  }
  // The touch stays active until the claimers have heard its end, so a touch begun from inside one
  // of them is ignored.
  if (phase != Phase::kMoved) {
    for (Handler& h : handlers_) h.claimed = false;
    touch_active_ = false;
  }
  dispatching_ = false;
  ApplyPending();
}

void TouchDispatcher::ApplyPending() {
  if (dispatching_) return;
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [](const Handler& h) { return h.removed; }),
                  handlers_.end());
  if (!pending_.empty()) {
    handlers_.insert(handlers_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    resort_ = true;
  }
  if (resort_) {
    std::stable_sort(handlers_.begin(), handlers_.end(), [](const Handler& x, const Handler& y) {
      // Order numbers differ between handlers, so equal priorities have a definite sequence.
      return x.priority != y.priority ? x.priority < y.priority : x.order < y.order;
    });
    resort_ = false;
  }
}

}  // namespace engine
