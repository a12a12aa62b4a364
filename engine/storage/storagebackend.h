#pragma once

#include <map>
#include <string>

namespace engine {

// Where the stored settings live between runs. Load fills the map with what was stored (and
// returns false when nothing usable was there, leaving the map empty); Save replaces what is
// stored with the whole map and returns false when it could not be written.
class StorageBackend {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~StorageBackend() = default;
  virtual bool Load(Values* values) = 0;
  virtual bool Save(const Values& values) = 0;
};

}  // namespace engine
