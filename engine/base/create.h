#pragma once

#include <utility>

namespace engine {

// The second phase of two-phase creation, written once. `object` is fresh from new (its count at
// one, owned by the caller); its init runs, and on success the object goes to the autorelease
// pool and comes back, on failure it is released, which frees it, and null comes back:
//   Sprite* Sprite::create() { return InitAndAutorelease(new Sprite()); }
template <class T, class... Args>
T* InitAndAutorelease(T* object, Args&&... args) {
  if (!object->init(std::forward<Args>(args)...)) {
    object->Release();
    return nullptr;
  }
  object->Autorelease();
  return object;
}

// The same for an init of another name or one the helper cannot reach: `init(object)` says
// whether it worked.
//   return InitAndAutoreleaseWith(new Sprite(), [&](Sprite* s) { return s->InitWithFile(name); });
template <class T, class Init>
T* InitAndAutoreleaseWith(T* object, Init&& init) {
  if (!std::forward<Init>(init)(object)) {
    object->Release();
    return nullptr;
  }
  object->Autorelease();
  return object;
}

// For what is made whole by its constructor (an action of fixed values): straight to the pool.
template <class T>
T* Autoreleased(T* object) {
  object->Autorelease();
  return object;
}

}  // namespace engine
