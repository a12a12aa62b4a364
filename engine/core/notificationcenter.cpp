#include "engine/core/notificationcenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::SharedInstance() {
  // Never destroyed: objects it holds stay valid while the process exits.
  static NotificationCenter* center = new NotificationCenter();
  return center;
}

void NotificationCenter::AddObserver(const void* target, Callback callback, const std::string& name,
                                     uintptr_t object_filter) {
  if (!callback) return;
  // The same target observing the same name twice keeps its first observation.
  if (HasObserver(target, name)) return;
  observers_.push_back(Observer{target, name, std::make_shared<const Callback>(std::move(callback)),
                                object_filter, false});
}

void NotificationCenter::RemoveObserver(const void* target, const std::string& name) {
  for (Observer& o : observers_) {
    if (!o.removed && o.target == target && o.name == name) {
      o.removed = true;
      needs_compact_ = true;
    }
  }
  Compact();
}

int NotificationCenter::RemoveAllObservers(const void* target) {
  int removed = 0;
  for (Observer& o : observers_) {
    if (!o.removed && o.target == target) {
      o.removed = true;
      needs_compact_ = true;
      ++removed;
    }
  }
  Compact();
  return removed;
}

void NotificationCenter::RemoveEverything() {
  for (Observer& o : observers_) o.removed = true;
  needs_compact_ = true;
  Compact();
}

bool NotificationCenter::HasObserver(const void* target, const std::string& name) const {
  return std::any_of(observers_.begin(), observers_.end(), [&](const Observer& o) {
    return !o.removed && o.target == target && o.name == name;
  });
}

void NotificationCenter::PostNotification(std::string_view name, uintptr_t object) {
  ++posting_;
  // Observers added during the post are appended past `count` and wait for the next post.
  size_t count = observers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (observers_[i].removed || observers_[i].name != name) continue;
    if (observers_[i].object_filter != 0 && observers_[i].object_filter != object) continue;
    // Held: the callback may remove itself, and the vector may grow while it runs.
    std::shared_ptr<const Callback> callback = observers_[i].callback;
    (*callback)(object);
  }
  --posting_;
  Compact();
}

void NotificationCenter::Compact() {
  if (posting_ > 0 || !needs_compact_) return;
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [](const Observer& o) { return o.removed; }),
                   observers_.end());
  needs_compact_ = false;
}

}  // namespace engine
