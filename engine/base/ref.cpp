/*
 * Counts references and deletes the object when the count reaches zero. Autorelease adds no
 * reference: the pool's later Release gives up the one the caller held.
 */
#include "engine/base/ref.h"

#include "engine/base/autoreleasepool.h"
#include "engine/base/log.h"

namespace engine {

namespace {
#ifdef COVEN_COUNT_OBJECTS
long live_objects = 0;
#endif
}  // namespace

Ref::Ref() {
#ifdef COVEN_COUNT_OBJECTS
  ++live_objects;
#endif
}

Ref::~Ref() {
#ifdef COVEN_COUNT_OBJECTS
  --live_objects;
#endif
}

void Ref::Retain() {
  COVEN_ASSERT(reference_count_ > 0);
  ++reference_count_;
}

void Ref::Release() {
  COVEN_ASSERT(reference_count_ > 0);
  // The assertion only logs, so this return keeps the unsigned count from wrapping around.
  if (reference_count_ == 0) return;
  if (--reference_count_ == 0) delete this;
}

Ref* Ref::Autorelease() {
  AutoreleasePool::SharedInstance()->AddObject(this);
  return this;
}

long Ref::LiveCount() {
#ifdef COVEN_COUNT_OBJECTS
  return live_objects;
#else
  return -1;
#endif
}

}  // namespace engine
