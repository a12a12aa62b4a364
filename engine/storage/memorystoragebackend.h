#pragma once

#include "engine/storage/storagebackend.h"

namespace engine {

// Keeps the stored settings in memory only: for tests and for runs that must leave no trace.
class MemoryStorageBackend : public StorageBackend {
 public:
  MemoryStorageBackend() = default;
  explicit MemoryStorageBackend(Values initial) : stored_(std::move(initial)) {}

  bool Load(Values* values) override;
  bool Save(const Values& values) override;

  const Values& stored() const { return stored_; }
  int save_count() const { return save_count_; }

 private:
  Values stored_;
  int save_count_ = 0;
};

}  // namespace engine
