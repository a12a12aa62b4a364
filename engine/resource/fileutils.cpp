/*
 * Turns asset names into paths and reads whole files. A name goes through FullPathForFilename,
 * which tries the search paths in the order they were added; GetFileData opens the result, and
 * GetStringFromFile builds on that. Directories are stored with a trailing slash, so a path is
 * made by plain concatenation. A failed read is recorded in MissingAssets, while IsFileExist only
 * asks and records nothing.
 */
#include "engine/resource/fileutils.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "engine/resource/missingassets.h"

namespace engine {

namespace {
bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string WithSlash(const std::string& directory) {
  // An empty directory stays empty, since adding a slash would turn it into the root.
  if (directory.empty() || directory.back() == '/') return directory;
  return directory + '/';
}

std::string DefaultWritablePath() {
  const char* tmp = std::getenv("TMPDIR");
  // An unset and an empty TMPDIR both give "/tmp/".
  return WithSlash(tmp && *tmp ? tmp : "/tmp");
}
}  // namespace

FileUtils* FileUtils::SharedInstance() {
  // Never destroyed: objects it holds stay valid while the process exits.
  static FileUtils* utils = new FileUtils();
  return utils;
}

FileUtils::FileUtils() : writable_path_(DefaultWritablePath()) {}

void FileUtils::set_asset_root(const std::string& directory) {
  search_paths_.clear();
  if (!directory.empty()) search_paths_.push_back(WithSlash(directory));
}

void FileUtils::AddSearchPath(const std::string& directory) {
  if (!directory.empty()) search_paths_.push_back(WithSlash(directory));
}

std::string FileUtils::FullPathForFilename(const std::string& filename) const {
  if (filename.empty() || filename[0] == '/') return filename;
  for (const std::string& dir : search_paths_) {
    std::string path = dir + filename;
    // The first match wins; a directory of that name is passed over.
    if (IsRegularFile(path)) return path;
  }
  return filename;
}

bool FileUtils::IsFileExist(const std::string& filename) const {
  return !filename.empty() && IsRegularFile(FullPathForFilename(filename));
}

bool FileUtils::GetFileData(const std::string& filename, std::vector<uint8_t>* data) const {
  data->clear();
  std::string path = FullPathForFilename(filename);
  FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    MissingAssets::Record(MissingAssets::Kind::kFile, filename);
    return false;
  }
  uint8_t buffer[16384];
  size_t n;
  // fread gives 0 both at the end and on an error, so ferror decides below. A directory, which
  // Linux lets fopen open for reading, fails here.
  while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0)
    data->insert(data->end(), buffer, buffer + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) {
    // Bytes read before the error are dropped, so a false result comes with empty data.
    data->clear();
    MissingAssets::Record(MissingAssets::Kind::kFile, filename);
  }
  return ok;
}

std::string FileUtils::GetStringFromFile(const std::string& filename) const {
  std::vector<uint8_t> data;
  if (!GetFileData(filename, &data)) return std::string();
  return std::string(data.begin(), data.end());
}

void FileUtils::set_writable_path(const std::string& directory) {
  writable_path_ = directory.empty() ? DefaultWritablePath() : WithSlash(directory);
  writable_path_read_only_ = false;
}

void FileUtils::Reset() {
  search_paths_.clear();
  writable_path_ = DefaultWritablePath();
  writable_path_read_only_ = false;
}

}  // namespace engine
