/*
 * Copies the whole map in and out, and counts saves; neither call can report failure.
 */
#include "engine/storage/memorystoragebackend.h"

namespace engine {

bool MemoryStorageBackend::Load(Values* values) {
  *values = stored_;
  return true;
}

bool MemoryStorageBackend::Save(const Values& values) {
  stored_ = values;
  ++save_count_;
  return true;
}

}  // namespace engine
