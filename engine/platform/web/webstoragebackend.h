#pragma once

#include <string>

#include "engine/storage/filestoragebackend.h"

namespace engine {

// The settings file in the browser: the data folder is a file system kept in memory and mirrored
// into the browser's own storage, so after every successful save the mirror is brought up to
// date (the page's "covenSyncData"); otherwise a reload would lose what was saved.
class WebStorageBackend : public FileStorageBackend {
 public:
  explicit WebStorageBackend(std::string path);

  bool Save(const Values& values) override;
};

}  // namespace engine
