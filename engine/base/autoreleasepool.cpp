#include "engine/base/autoreleasepool.h"

#include <algorithm>

#include "engine/base/ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::SharedInstance() {
  // Never destroyed: objects it holds stay valid while the process exits.
  static AutoreleasePool* pool = new AutoreleasePool();
  return pool;
}

void AutoreleasePool::AddObject(Ref* object) {
  objects_.push_back(object);
}

void AutoreleasePool::Drain() {
  // Releasing may autorelease more objects (destructors); keep draining until nothing is left.
  // The two vectors swap roles so that a steady frame allocates nothing.
  while (!objects_.empty()) {
    draining_.swap(objects_);
    for (Ref* object : draining_) object->Release();
    draining_.clear();
  }
}

bool AutoreleasePool::Contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
