#include "engine/platform/web/webstoragebackend.h"

#include <emscripten.h>

#include <utility>

namespace engine {

WebStorageBackend::WebStorageBackend(std::string path) : FileStorageBackend(std::move(path)) {}

bool WebStorageBackend::Save(const Values& values) {
  if (!FileStorageBackend::Save(values)) return false;
  // Asynchronous: a second save while the mirror is still being written is queued behind it.
  EM_ASM({ Module.covenSyncData(); });
  return true;
}

}  // namespace engine
