#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"

namespace engine {

// The attributes of one element of a layout file, with typed reads. A value that is missing
// gives the fallback; a value that does not parse gives the fallback and a log line.
class LayoutAttributes {
 public:
  void Add(std::string name, std::string value);

  bool Has(const char* name) const { return Find(name) != nullptr; }
  std::string Text(const char* name, const std::string& fallback = "") const;
  float Float(const char* name, float fallback) const;
  int Int(const char* name, int fallback) const;
  // "true"/"false" or "1"/"0".
  bool Bool(const char* name, bool fallback) const;
  // "r,g,b" with components 0..255.
  Color3B Color(const char* name, const Color3B& fallback) const;

 private:
  const std::string* Find(const char* name) const;

  std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace engine
