#pragma once

#include <string>
#include <vector>

namespace engine {

// Every frame, file or sound asked for and not found. Each is logged once, at its first miss;
// tests read the record and clear it.
class MissingAssets {
 public:
  enum class Kind { kFrame, kFile, kSound };
  struct Entry {
    Kind kind;
    std::string name;
  };

  static void Record(Kind kind, const std::string& name);
  static const std::vector<Entry>& entries();
  static bool empty();
  static bool Contains(Kind kind, const std::string& name);
  // One line per entry, "frame: name" / "file: name" / "sound: name".
  static std::string Describe();
  static void Clear();
};

}  // namespace engine
