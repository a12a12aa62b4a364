#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ActionManager;
class Node;

// Calls timers and per-frame updates once a frame, then steps the action manager.
//
// The time that reaches timers, updates and actions is the frame's delta times time_scale():
// a scale of 0 freezes every delay, interval and action, 1 runs them at real speed. What is due
// without waiting (a timer once with no delay, per-frame updates, instant actions) still runs,
// with a delta of 0.
//
// Timers are keyed by (target, method) or (target, name). A timer fires when its elapsed time
// reaches its delay (first run) or its interval (later runs); it runs `repeat` more times after
// the first run, or for ever with kRepeatForever. Timers and updates added during an update start
// on the next frame, so a timer scheduled once with no delay runs on the next frame, never inside
// the call that scheduled it. Removing or pausing during an update is safe and takes effect at
// once. A node is retained while its timer or update runs, so it may remove and free itself there.
class Scheduler {
 public:
  using Method = void (Node::*)(float);
  using Callback = std::function<void(float)>;
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  float time_scale() const { return time_scale_; }
  void set_time_scale(float scale) { time_scale_ = scale; }
  void set_action_manager(ActionManager* manager) { action_manager_ = manager; }

  // One frame: timers, then per-frame updates, then actions, all with dt * time_scale().
  void Update(float dt);

  // Timer calling (target->*method)(dt).
  void Schedule(Node* target, Method method, float interval, unsigned repeat, float delay,
                bool paused);
  // Timer calling a callback; `target` owns it (for pause and unscheduling) and may be any
  // pointer. Scheduling the same key again changes the interval of the existing timer.
  void Schedule(const void* target, const std::string& key, Callback callback, float interval,
                unsigned repeat, float delay, bool paused);
  // The same for a node, which is kept alive while its callback runs.
  void Schedule(Node* target, const std::string& key, Callback callback, float interval,
                unsigned repeat, float delay, bool paused);
  void Unschedule(Node* target, Method method);
  void Unschedule(const void* target, const std::string& key);
  bool IsScheduled(Node* target, Method method) const;
  bool IsScheduled(const void* target, const std::string& key) const;

  // Per-frame target->Update(dt); lower priority runs first, ties in order of scheduling.
  void ScheduleUpdate(Node* target, int priority, bool paused);
  void UnscheduleUpdate(Node* target);

  // Every timer and the per-frame update of the target.
  void UnscheduleAllForTarget(const void* target);
  void UnscheduleAll();

  // Pauses timers and the per-frame update of a target (actions are the action manager's).
  // Entries scheduled later carry their own paused flag.
  void PauseTarget(const void* target);
  void ResumeTarget(const void* target);

 private:
  struct Timer;
  struct UpdateEntry;

  Timer* FindTimer(const void* target, Method method, const std::string* key);
  const Timer* FindTimer(const void* target, Method method, const std::string* key) const;
  void AddTimer(Timer timer);
  void Compact();
  template <class Fn>
  void ForEachEntryOf(const void* target, Fn fn);

  float time_scale_ = 1.0f;
  ActionManager* action_manager_ = nullptr;
  std::vector<Timer> timers_;
  std::vector<Timer> pending_timers_;
  std::vector<UpdateEntry> updates_;
  std::vector<UpdateEntry> pending_updates_;
  bool updating_ = false;
  bool needs_compact_ = false;
};

}  // namespace engine
