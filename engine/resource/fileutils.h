#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Finds asset files under the search paths (the asset root first) and knows the writable
// directory. Relative names are looked up in the search paths in order; absolute paths are used
// as they stand.
class FileUtils {
 public:
  static FileUtils* SharedInstance();

  // Replaces the search paths by the one asset root.
  void set_asset_root(const std::string& directory);
  void AddSearchPath(const std::string& directory);
  const std::vector<std::string>& search_paths() const { return search_paths_; }

  // The full path of an existing file; a name found nowhere comes back unchanged.
  std::string FullPathForFilename(const std::string& filename) const;
  bool IsFileExist(const std::string& filename) const;

  // Reads a whole file (name resolved as above). A missing or unreadable file is recorded in
  // MissingAssets and gives false.
  bool GetFileData(const std::string& filename, std::vector<uint8_t>* data) const;
  // The file as text; empty (and recorded) when missing.
  std::string GetStringFromFile(const std::string& filename) const;

  // Where the game may write (ends with '/').
  const std::string& writable_path() const { return writable_path_; }
  // Setting the directory also takes it for writable again.
  void set_writable_path(const std::string& directory);
  // A host that found the writable directory cannot be written says so once and marks it
  // here; what would write there then leaves it alone without a complaint of its own.
  bool writable_path_read_only() const { return writable_path_read_only_; }
  void set_writable_path_read_only(bool read_only) { writable_path_read_only_ = read_only; }

  // Back to no search paths and the default writable directory.
  void Reset();

 private:
  FileUtils();

  std::vector<std::string> search_paths_;
  std::string writable_path_;
  bool writable_path_read_only_ = false;
};

}  // namespace engine
