#pragma once

#include <memory>
#include <string>

#include "engine/storage/storagebackend.h"

namespace engine {

// The game's persistent map of text keys to text values. Reads and writes go to memory; Flush
// hands the whole map to the backend. The backend is read the first time a value is needed after
// it was set. Without a backend set, a memory-only backend is used.
class StoredSettings {
 public:
  static StoredSettings* SharedInstance();

  // Replaces the backend; unsaved changes for the old one are dropped, and the values are read
  // from the new one on next use.
  void set_backend(std::unique_ptr<StorageBackend> backend);
  StorageBackend* backend();
  // A backend was set (otherwise the memory-only one is used).
  bool has_backend() const { return backend_set_; }

  std::string GetStringForKey(const std::string& key, const std::string& default_value);
  void SetStringForKey(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key);
  void RemoveKey(const std::string& key);
  // Writes the values out when they changed since the last write; false when the write failed.
  bool Flush();

 private:
  StoredSettings() = default;
  void EnsureLoaded();

  std::unique_ptr<StorageBackend> backend_;
  StorageBackend::Values values_;
  bool backend_set_ = false;
  bool loaded_ = false;
  bool dirty_ = false;
};

}  // namespace engine
