// The configuration file on disk: the shipped asset, its writable copy, and loading the copy.
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "data/config.h"
#include "data/configencoding.h"
#include "data/configtables.h"
#include "engine/base/log.h"
#include "engine/resource/fileutils.h"

namespace config {

const char* const kConfigFileName = "game_config_.xml";

namespace {

std::string WritablePath(const std::string& name) {
  return engine::FileUtils::SharedInstance()->writable_path() + name;
}

bool ReadFile(const std::string& path, std::string* text) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  text->clear();
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

bool WriteFile(const std::string& path, const std::string& text) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && ok;
}

// Identifies a version of the shipped file (FNV-1a, 64 bits).
std::string Fingerprint(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%016" PRIx64 " %zu", hash, bytes.size());
  return text;
}

bool Refuse(const std::string& message) {
  ClearTables();
  SetLastError(message);
  engine::Log(engine::LogPriority::kError, "%s", message.c_str());
  return false;
}

}  // namespace

bool IsFileExist(const char* name) {
  if (!name) return false;
  FILE* file = std::fopen(WritablePath(name).c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

bool CopyAsserFileToWriteabl(std::string name, std::string asset) {
  // The host has said once that the folder cannot be written.
  if (engine::FileUtils::SharedInstance()->writable_path_read_only()) return false;
  if (IsFileExist(name.c_str())) return false;
  std::vector<uint8_t> bytes;
  if (!engine::FileUtils::SharedInstance()->GetFileData(asset, &bytes)) return false;
  if (!WriteFile(WritablePath(name), std::string(bytes.begin(), bytes.end()))) {
    engine::Log(engine::LogPriority::kError, "cannot write %s", WritablePath(name).c_str());
    return false;
  }
  return true;
}

bool loadXMlToConfig() {
  ScopedConfigLocale locale;
  std::vector<uint8_t> asset;
  if (!engine::FileUtils::SharedInstance()->GetFileData(kConfigFileName, &asset)) {
    return Refuse(std::string("configuration fault: the file ") + kConfigFileName +
                  " is missing from the assets");
  }
  // The copy follows the shipped file: a new version of the game brings its new balance, while
  // an unchanged one leaves the copy to be read as it is.
  const std::string stamp_path = WritablePath(std::string(kConfigFileName) + ".stamp");
  const std::string shipped(asset.begin(), asset.end());
  const std::string fingerprint = Fingerprint(shipped);
  std::string stamp;
  if (!ReadFile(stamp_path, &stamp) || stamp != fingerprint) {
    std::remove(WritablePath(kConfigFileName).c_str());
  }
  // Copies only when there is no copy (a first start, a new version, or a removed copy).
  if (CopyAsserFileToWriteabl(kConfigFileName, kConfigFileName)) {
    WriteFile(stamp_path, fingerprint);
  }
  std::string file;
  if (!ReadFile(WritablePath(kConfigFileName), &file)) {
    // No writable copy (an unwritable directory): the shipped file itself is read.
    file = shipped;
  }
  if (!LoadConfigFile(file.data(), file.size(), kConfigKey) && file != shipped) {
    // A damaged copy would keep the game from starting for good: take the shipped file again.
    engine::Log(engine::LogPriority::kWarn, "%s; the writable copy of %s is replaced",
                last_error().c_str(), kConfigFileName);
    std::remove(WritablePath(kConfigFileName).c_str());
    if (CopyAsserFileToWriteabl(kConfigFileName, kConfigFileName)) {
      WriteFile(stamp_path, fingerprint);
    }
    file = shipped;
    LoadConfigFile(file.data(), file.size(), kConfigKey);
  }
  if (!last_error().empty()) return Refuse(last_error() + " (" + kConfigFileName + ")");
  return true;
}

}  // namespace config
