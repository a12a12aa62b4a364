#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds objects handed over by Ref::Autorelease() and releases them when drained.
// The Director drains the shared pool after every frame. An object autoreleased while the pool
// drains (for instance by a destructor) is released in the same drain.
class AutoreleasePool {
 public:
  static AutoreleasePool* SharedInstance();

  void AddObject(Ref* object);
  void Drain();
  bool Contains(const Ref* object) const;
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
  std::vector<Ref*> draining_;
};

}  // namespace engine
