#pragma once

#include <time.h>

#include <string>

#include "engine/storage/storagebackend.h"

namespace engine {

// Stores the settings in one text file and never leaves it half written:
//   - a save writes "<path>.tmp", syncs it, keeps the current file as "<path>.bak" (a hard link
//     made as "<path>.bak.tmp" and renamed over the old backup, so neither "<path>" nor the
//     backup is ever missing), renames the temporary file over "<path>" and syncs the directory;
//   - a load that finds "<path>" unreadable (truncated, garbage) moves it aside to "<path>.bad"
//     (kept, never deleted), logs it, and falls back to a complete "<path>.tmp" written no
//     earlier than the damaged file (a save stopped before its rename), then to "<path>.bak",
//     or to no values at all.
// The file is a header line, one "key<TAB>value" line per entry (tab, line feed and backslash
// escaped), and an end line with the entry count and a checksum, so truncation is always seen.
class FileStorageBackend : public StorageBackend {
 public:
  explicit FileStorageBackend(std::string path);

  bool Load(Values* values) override;
  bool Save(const Values& values) override;

  const std::string& path() const { return path_; }

  // The file's text for a set of values, and the reverse (false for a damaged text).
  static std::string Serialize(const Values& values);
  static bool Parse(const std::string& text, Values* values);

 private:
  // Takes "<path>.tmp" when it is complete and written no earlier than damaged_at.
  bool LoadUnfinishedSave(const struct timespec& damaged_at, Values* values);

  std::string path_;
};

}  // namespace engine
