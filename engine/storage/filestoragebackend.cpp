#include "engine/storage/filestoragebackend.h"

#include "engine/base/log.h"
#include "engine/resource/fileutils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

const char kHeader[] = "covenclash-settings 1";
const char kEndPrefix[] = "end ";

uint64_t Checksum(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

void AppendEscaped(const std::string& text, std::string* out) {
  for (char c : text) {
    switch (c) {
      case '\\':
        *out += "\\\\";
        break;
      case '\t':
        *out += "\\t";
        break;
      case '\n':
        *out += "\\n";
        break;
      case '\r':
        *out += "\\r";
        break;
      default:
        *out += c;
    }
  }
}

bool Unescape(const std::string& text, std::string* out) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      *out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\':
        *out += '\\';
        break;
      case 't':
        *out += '\t';
        break;
      case 'n':
        *out += '\n';
        break;
      case 'r':
        *out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

bool ReadWholeFile(const std::string& path, std::string* text) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  text->clear();
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

bool WriteAndSync(const std::string& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

void SyncDirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool FileExists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

// When the file was last written; false when it cannot be looked at.
bool ModifiedAt(const std::string& path, struct timespec* time) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  *time = st.st_mtim;
  return true;
}

bool NotBefore(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec >= b.tv_nsec;
}

}  // namespace

FileStorageBackend::FileStorageBackend(std::string path) : path_(std::move(path)) {}

std::string FileStorageBackend::Serialize(const Values& values) {
  std::string body;
  for (const auto& entry : values) {
    AppendEscaped(entry.first, &body);
    body += '\t';
    AppendEscaped(entry.second, &body);
    body += '\n';
  }
  char end[64];
  std::snprintf(end, sizeof end, "%s%zu %016" PRIx64 "\n", kEndPrefix, values.size(),
                Checksum(body));
  return std::string(kHeader) + "\n" + body + end;
}

bool FileStorageBackend::Parse(const std::string& text, Values* values) {
  values->clear();
  const std::string header = std::string(kHeader) + "\n";
  if (text.compare(0, header.size(), header) != 0) return false;
  // The end line is the last line; everything between header and end line is the body.
  if (text.empty() || text.back() != '\n') return false;
  size_t end_start = text.rfind('\n', text.size() - 2);
  if (end_start == std::string::npos || end_start + 1 < header.size()) return false;
  ++end_start;
  std::string end_line = text.substr(end_start, text.size() - end_start - 1);
  std::string body = text.substr(header.size(), end_start - header.size());
  size_t count = 0;
  uint64_t checksum = 0;
  char tail = 0;
  if (end_line.compare(0, sizeof kEndPrefix - 1, kEndPrefix) != 0 ||
      std::sscanf(end_line.c_str() + sizeof kEndPrefix - 1, "%zu %" SCNx64 "%c", &count, &checksum,
                  &tail) != 2 ||
      checksum != Checksum(body)) {
    return false;
  }
  size_t pos = 0;
  while (pos < body.size()) {
    size_t line_end = body.find('\n', pos);
    std::string line = body.substr(pos, line_end - pos);
    pos = line_end + 1;
    size_t tab = line.find('\t');
    std::string key, value;
    if (tab == std::string::npos || !Unescape(line.substr(0, tab), &key) ||
        !Unescape(line.substr(tab + 1), &value)) {
      values->clear();
      return false;
    }
    (*values)[key] = value;
  }
  if (values->size() != count) {
    values->clear();
    return false;
  }
  return true;
}

bool FileStorageBackend::Load(Values* values) {
  values->clear();
  std::string text;
  bool damaged = false;
  struct timespec damaged_at = {0, 0};
  if (ReadWholeFile(path_, &text)) {
    if (Parse(text, values)) return true;
    damaged = true;
    ModifiedAt(path_, &damaged_at);
    std::string aside = path_ + ".bad";
    for (int n = 1; FileExists(aside) && n < 1000; ++n) aside = path_ + ".bad." + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
      Log(LogPriority::kWarn, "settings file %s is damaged; moved aside to %s", path_.c_str(),
          aside.c_str());
    } else {
      Log(LogPriority::kWarn, "settings file %s is damaged and could not be moved aside: %s",
          path_.c_str(), std::strerror(errno));
    }
  } else if (FileExists(path_)) {
    damaged = true;
    ModifiedAt(path_, &damaged_at);
    Log(LogPriority::kWarn, "settings file %s cannot be read: %s", path_.c_str(),
        std::strerror(errno));
  }
  if (damaged && LoadUnfinishedSave(damaged_at, values)) return true;
  std::string backup = path_ + ".bak";
  if (ReadWholeFile(backup, &text)) {
    if (Parse(text, values)) {
      Log(LogPriority::kWarn, "settings restored from the backup %s", backup.c_str());
      return true;
    }
    values->clear();
    damaged = true;
    Log(LogPriority::kWarn, "settings backup %s is damaged too", backup.c_str());
  }
  if (damaged)
    Log(LogPriority::kWarn, "no usable settings in %s; starting from defaults", path_.c_str());
  return false;
}

bool FileStorageBackend::LoadUnfinishedSave(const struct timespec& damaged_at, Values* values) {
  // A save that wrote and synced its temporary file but was stopped before the rename: the
  // checksum says it is complete, and written no earlier than the damaged file, it is newer than
  // the backup too. (Equal times are one clock tick; the temporary file can only come later.)
  const std::string temporary = path_ + ".tmp";
  struct timespec written_at;
  std::string text;
  if (!ModifiedAt(temporary, &written_at) || !NotBefore(written_at, damaged_at) ||
      !ReadWholeFile(temporary, &text) || !Parse(text, values)) {
    values->clear();
    return false;
  }
  Log(LogPriority::kWarn, "settings restored from the unfinished save %s", temporary.c_str());
  // It takes the damaged file's place, so that the next start reads it too.
  if (!FileExists(path_) && std::rename(temporary.c_str(), path_.c_str()) == 0) {
    SyncDirectoryOf(path_);
  }
  return true;
}

bool FileStorageBackend::Save(const Values& values) {
  // The host has said once that the data folder cannot be written; no complaint per save.
  const FileUtils* files = FileUtils::SharedInstance();
  if (files->writable_path_read_only() && path_.rfind(files->writable_path(), 0) == 0) {
    return false;
  }
  std::string temporary = path_ + ".tmp";
  if (!WriteAndSync(temporary, Serialize(values))) {
    Log(LogPriority::kWarn, "cannot write the settings to %s: %s", temporary.c_str(),
        std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  if (FileExists(path_)) {
    // The file being replaced was written by a complete save: it becomes the backup. It is
    // linked under a temporary name that is then renamed over the old backup, so that there is
    // a backup at every moment.
    const std::string backup = path_ + ".bak";
    const std::string new_backup = backup + ".tmp";
    ::unlink(new_backup.c_str());  // left by a save that was stopped
    // A file system without hard links (the browser's) gets a synced copy instead.
    std::string current;
    const bool kept = ::link(path_.c_str(), new_backup.c_str()) == 0 ||
                      (ReadWholeFile(path_, &current) && WriteAndSync(new_backup, current));
    if (!kept || std::rename(new_backup.c_str(), backup.c_str()) != 0) {
      Log(LogPriority::kWarn, "cannot keep %s as a backup: %s", path_.c_str(),
          std::strerror(errno));
    }
    // The rename leaves both names when they already were one file (a save stopped after this
    // step); the temporary name goes either way.
    ::unlink(new_backup.c_str());
  }
  if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
    Log(LogPriority::kWarn, "cannot replace %s: %s", path_.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncDirectoryOf(path_);
  return true;
}

}  // namespace engine
