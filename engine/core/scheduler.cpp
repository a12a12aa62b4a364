/*
 * Runs what is due in a frame: timers first, then per-frame node updates, then the action manager,
 * all with the same scaled delta. Update walks two vectors by index; while it does, new entries
 * wait in the pending vectors and removals only set a flag, so neither vector changes size under
 * the loop. Compact then drops the flagged entries, merges the waiting ones and sorts the updates.
 * Nodes are held as raw pointers and retained only during a call, so a node has to be unscheduled
 * before it is destroyed.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/actionmanager.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Frame deltas are float sums; a timer that is due within this much fires now.
constexpr double kEpsilon = 1e-6;
}  // namespace

// A method timer has method set and an empty key. A callback timer has a null method, and its node
// is null too when the target was given as a plain pointer; that target is then just an address to
// compare.
struct Scheduler::Timer {
  const void* target;
  Node* node;
  Method method;
  std::string key;
  Callback callback;
  float interval;
  unsigned repeat;
  float delay;
  double elapsed;
  unsigned runs;
  bool paused;
  bool removed;
};

struct Scheduler::UpdateEntry {
  Node* target;
  int priority;
  unsigned order;
  bool paused;
  bool removed;
};

namespace {
unsigned next_update_order = 0;
}  // namespace

// Defined here because the vector members need Timer and UpdateEntry as complete types.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::FindTimer(const void* target, Method method, const std::string* key) {
  return const_cast<Timer*>(static_cast<const Scheduler*>(this)->FindTimer(target, method, key));
}

const Scheduler::Timer* Scheduler::FindTimer(const void* target, Method method,
                                             const std::string* key) const {
  auto matches = [&](const Timer& t) {
    // Flagged timers are skipped, so a key can be scheduled again before Compact has dropped its
    // old timer.
    if (t.removed || t.target != target) return false;
    // The null test on method keeps a name lookup from matching a method timer, whose key is
    // empty.
    return key ? (t.method == nullptr && t.key == *key) : (t.method == method);
  };
  for (const Timer& t : timers_) {
    if (matches(t)) return &t;
  }
  for (const Timer& t : pending_timers_) {
    if (matches(t)) return &t;
  }
  return nullptr;
}

void Scheduler::AddTimer(Timer timer) {
  if (updating_) {
    pending_timers_.push_back(std::move(timer));
  } else {
    timers_.push_back(std::move(timer));
  }
}

void Scheduler::Schedule(Node* target, Method method, float interval, unsigned repeat, float delay,
                         bool paused) {
  if (target == nullptr || method == nullptr) return;
  if (Timer* existing = FindTimer(target, method, nullptr)) {
    // Repeat count, delay, paused flag and elapsed time stay as they were. If a repeating timer
    // has 0.4 elapsed, cutting its interval from 1.0 to 0.3 makes it fire at the next update.
    existing->interval = interval;
    return;
  }
  AddTimer(Timer{target, target, method, std::string(), Callback(), interval, repeat, delay, 0, 0,
                 paused, false});
}

void Scheduler::Schedule(const void* target, const std::string& key, Callback callback,
                         float interval, unsigned repeat, float delay, bool paused) {
  if (!callback) return;
  if (Timer* existing = FindTimer(target, nullptr, &key)) {
    existing->interval = interval;
    return;
  }
  AddTimer(Timer{target, nullptr, nullptr, key, std::move(callback), interval, repeat, delay, 0, 0,
                 paused, false});
}

void Scheduler::Schedule(Node* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
  if (!callback || target == nullptr) return;
  if (Timer* existing = FindTimer(target, nullptr, &key)) {
    existing->interval = interval;
    return;
  }
  AddTimer(Timer{target, target, nullptr, key, std::move(callback), interval, repeat, delay, 0, 0,
                 paused, false});
}

void Scheduler::Unschedule(Node* target, Method method) {
  if (Timer* t = FindTimer(target, method, nullptr)) {
    t->removed = true;
    needs_compact_ = true;
  }
  Compact();
}

void Scheduler::Unschedule(const void* target, const std::string& key) {
  if (Timer* t = FindTimer(target, nullptr, &key)) {
    t->removed = true;
    needs_compact_ = true;
  }
  Compact();
}

bool Scheduler::IsScheduled(Node* target, Method method) const {
  return FindTimer(target, method, nullptr) != nullptr;
}

bool Scheduler::IsScheduled(const void* target, const std::string& key) const {
  return FindTimer(target, nullptr, &key) != nullptr;
}

void Scheduler::ScheduleUpdate(Node* target, int priority, bool paused) {
  auto live = [target](const UpdateEntry& e) { return e.target == target && !e.removed; };
  if (std::any_of(updates_.begin(), updates_.end(), live) ||
      std::any_of(pending_updates_.begin(), pending_updates_.end(), live)) {
    return;
  }
  // The counter is shared by all schedulers and only the relative order of its values matters.
  UpdateEntry entry{target, priority, next_update_order++, paused, false};
  if (updating_) {
    pending_updates_.push_back(entry);
  } else {
    updates_.push_back(entry);
    // Nothing has to be dropped here; the flag makes Compact run its sort, which moves the new
    // entry to its place.
    needs_compact_ = true;
    Compact();
  }
}

void Scheduler::UnscheduleUpdate(Node* target) {
  for (UpdateEntry& e : updates_) {
    if (e.target == target) e.removed = true;
  }
  for (UpdateEntry& e : pending_updates_) {
    if (e.target == target) e.removed = true;
  }
  needs_compact_ = true;
  Compact();
}

// Calls fn on every timer and per-frame entry of the target, running or waiting to join.
template <class Fn>
void Scheduler::ForEachEntryOf(const void* target, Fn fn) {
  for (Timer& t : timers_) {
    if (t.target == target) fn(t);
  }
  for (Timer& t : pending_timers_) {
    if (t.target == target) fn(t);
  }
  for (UpdateEntry& e : updates_) {
    if (e.target == target) fn(e);
  }
  for (UpdateEntry& e : pending_updates_) {
    if (e.target == target) fn(e);
  }
}

void Scheduler::UnscheduleAllForTarget(const void* target) {
  ForEachEntryOf(target, [](auto& entry) { entry.removed = true; });
  needs_compact_ = true;
  Compact();
}

// Flags the entries instead of clearing the vectors, because a callback may call this while Update
// is still indexing them.
void Scheduler::UnscheduleAll() {
  for (Timer& t : timers_) t.removed = true;
  for (Timer& t : pending_timers_) t.removed = true;
  for (UpdateEntry& e : updates_) e.removed = true;
  for (UpdateEntry& e : pending_updates_) e.removed = true;
  needs_compact_ = true;
  Compact();
}

void Scheduler::PauseTarget(const void* target) {
  ForEachEntryOf(target, [](auto& entry) { entry.paused = true; });
}

void Scheduler::ResumeTarget(const void* target) {
  ForEachEntryOf(target, [](auto& entry) { entry.paused = false; });
}

void Scheduler::Update(float dt) {
  // Computed once, so a time scale changed by a callback takes effect in the next frame, for
  // actions too.
  float scaled = dt * time_scale_;
  updating_ = true;

  // Timers. Entries added meanwhile wait in pending_timers_, so the vector does not move.
  for (size_t i = 0; i < timers_.size(); ++i) {
    Timer& t = timers_[i];
    if (t.removed || t.paused) continue;
    t.elapsed += scaled;
    // With delay 2 and interval 0.5 the runs fall due at 2.0, 2.5 and 3.0 seconds. Without a delay
    // the first run waits for the interval.
    float due = (t.runs == 0 && t.delay > 0) ? t.delay : t.interval;
    if (t.elapsed + kEpsilon < due) continue;
    // The overshoot carries over, so lateness does not add up: an interval of 0.5 reached at 0.6
    // leaves 0.1. A timer fires at most once a frame; a remainder above the interval makes it fire
    // again in the next one. The max catches the small negative left when kEpsilon let the timer
    // fire early.
    t.elapsed = t.interval > 0 ? std::max(0.0, t.elapsed - due) : 0.0;
    ++t.runs;
    // Repeat 0 ends after one run, repeat 2 after three. The flag is set before the call, so the
    // last run can schedule the same key again and get a new timer instead of changing this one.
    if (t.repeat != kRepeatForever && t.runs > t.repeat) {
      t.removed = true;
      needs_compact_ = true;
    }
    Node* node = t.node;
    if (node) node->Retain();
    if (t.method != nullptr) {
      (node->*(t.method))(scaled);
    } else {
      t.callback(scaled);
    }
    if (node) node->Release();
  }

  // Per-frame updates, in priority order.
  for (size_t i = 0; i < updates_.size(); ++i) {
    UpdateEntry& e = updates_[i];
    if (e.removed || e.paused) continue;
    Node* node = e.target;
    node->Retain();
    node->Update(scaled);
    node->Release();
  }

  updating_ = false;
  // Adding to a pending vector does not set the flag, so without this line Compact could return
  // early and leave the new entries waiting.
  if (!pending_timers_.empty() || !pending_updates_.empty()) needs_compact_ = true;
  Compact();

  // updating_ is false by now, so a timer scheduled by an action goes straight into timers_ and
  // starts counting in the next frame.
  if (action_manager_) action_manager_->Update(scaled);
}

void Scheduler::Compact() {
  // During an update the flag stays set, and the call at the end of Update does the work.
  if (updating_ || !needs_compact_) return;
  needs_compact_ = false;
  timers_.erase(
      std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
      timers_.end());
  for (Timer& t : pending_timers_) {
    if (!t.removed) timers_.push_back(std::move(t));
  }
  pending_timers_.clear();
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                [](const UpdateEntry& e) { return e.removed; }),
                 updates_.end());
  for (const UpdateEntry& e : pending_updates_) {
    if (!e.removed) updates_.push_back(e);
  }
  pending_updates_.clear();
  // Insertion sort: the list is nearly sorted and this must not allocate.
  for (size_t i = 1; i < updates_.size(); ++i) {
    // With priorities 0, 0, 5 and a new 0, only the 5 shifts right: the new entry stops behind the
    // equal priorities that have a lower order.
    UpdateEntry e = updates_[i];
    size_t j = i;
    while (j > 0 && (updates_[j - 1].priority > e.priority ||
                     (updates_[j - 1].priority == e.priority && updates_[j - 1].order > e.order))) {
      updates_[j] = updates_[j - 1];
      --j;
    }
    updates_[j] = e;
  }
}

}  // namespace engine
