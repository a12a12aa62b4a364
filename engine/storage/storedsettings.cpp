/*
 * Serves settings from an in-memory map that is read from the backend on first use and handed back
 * whole by Flush. Reads and changes go through EnsureLoaded first, and a change only raises
 * dirty_, so nothing is saved until Flush is called. Setting a backend puts the map and its flags
 * back to the start.
 */
#include "engine/storage/storedsettings.h"

#include "engine/core/services.h"
#include "engine/storage/memorystoragebackend.h"

namespace engine {

StoredSettings* StoredSettings::SharedInstance() {
  static StoredSettings* instance = [] {
    // A reset of the engine's services (between tests) starts from empty memory-only settings.
    Services::AddResetHandler([] { SharedInstance()->set_backend(nullptr); });
    return new StoredSettings();
  }();
  return instance;
}

void StoredSettings::set_backend(std::unique_ptr<StorageBackend> backend) {
  backend_ = std::move(backend);
  // Recorded here because backend() later fills an empty backend_ by itself, which must not count
  // as one being set.
  backend_set_ = backend_ != nullptr;
  values_.clear();
  loaded_ = false;
  dirty_ = false;
}

StorageBackend* StoredSettings::backend() {
  if (!backend_) backend_ = std::make_unique<MemoryStorageBackend>();
  return backend_.get();
}

void StoredSettings::EnsureLoaded() {
  if (loaded_) return;
  // Raised before the read, so a failed load is not retried on each access.
  loaded_ = true;
  values_.clear();
  if (!backend()->Load(&values_)) values_.clear();
}

std::string StoredSettings::GetStringForKey(const std::string& key,
                                            const std::string& default_value) {
  EnsureLoaded();
  auto it = values_.find(key);
  return it == values_.end() ? default_value : it->second;
}

void StoredSettings::SetStringForKey(const std::string& key, const std::string& value) {
  EnsureLoaded();
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  dirty_ = true;
}

bool StoredSettings::HasKey(const std::string& key) {
  EnsureLoaded();
  return values_.count(key) != 0;
}

void StoredSettings::RemoveKey(const std::string& key) {
  EnsureLoaded();
  if (values_.erase(key) != 0) dirty_ = true;
}

bool StoredSettings::Flush() {
  EnsureLoaded();
  if (!dirty_) return true;
  // A failed save leaves dirty_ raised, so the next Flush tries again.
  if (!backend()->Save(values_)) return false;
  dirty_ = false;
  return true;
}

}  // namespace engine
