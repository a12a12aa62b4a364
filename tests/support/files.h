#pragma once

// Whole files for tests: what a test writes as a fixture and reads back as a result.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// The bytes of a file; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testsupport
