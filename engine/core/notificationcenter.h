#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named notifications between parts of the game that hold no pointers to each other.
// A post calls the matching observers at once, in order of registration. The object is a
// pointer-sized value (numbers are posted in its place); "no object" is 0. An observer with a
// non-zero object filter only hears posts of that object. An observer removed during a post is
// not called after its removal; one added during a post first hears the next post.
class NotificationCenter {
 public:
  using Callback = std::function<void(uintptr_t object)>;

  static NotificationCenter* SharedInstance();

  void AddObserver(const void* target, Callback callback, const std::string& name,
                   uintptr_t object_filter = 0);
  template <class T>
  void AddObserver(T* target, void (T::*method)(uintptr_t), const std::string& name,
                   uintptr_t object_filter = 0) {
    AddObserver(
        target, [target, method](uintptr_t object) { (target->*method)(object); }, name,
        object_filter);
  }
  void RemoveObserver(const void* target, const std::string& name);
  // Returns how many observations were removed.
  int RemoveAllObservers(const void* target);
  void RemoveEverything();
  bool HasObserver(const void* target, const std::string& name) const;

  // Posting allocates nothing, so the game may post during a frame.
  void PostNotification(std::string_view name, uintptr_t object = 0);
  template <class T>
  void PostNotification(std::string_view name, T* object) {
    PostNotification(name, reinterpret_cast<uintptr_t>(object));
  }

 private:
  struct Observer {
    const void* target;
    std::string name;
    std::shared_ptr<const Callback> callback;  // shared, so a post copies it without allocating
    uintptr_t object_filter;
    bool removed;
  };
  void Compact();

  std::vector<Observer> observers_;
  int posting_ = 0;
  bool needs_compact_ = false;
};

}  // namespace engine
