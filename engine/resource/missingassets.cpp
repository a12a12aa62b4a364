/*
 * Keeps one process-wide list of assets that could not be found, in the order of their first miss.
 * Record checks kind and name against the list before adding and logging, so repeated misses stay
 * quiet until Clear; after that the same miss is logged again.
 */
#include "engine/resource/missingassets.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

namespace {
std::vector<MissingAssets::Entry>& Entries() {
  // Built at the first call, so a miss recorded during static initialization finds it ready.
  static std::vector<MissingAssets::Entry> entries;
  return entries;
}

const char* KindName(MissingAssets::Kind kind) {
  switch (kind) {
    case MissingAssets::Kind::kFrame:
      return "frame";
    case MissingAssets::Kind::kFile:
      return "file";
    case MissingAssets::Kind::kSound:
      return "sound";
  }
  return "?";
}
}  // namespace

void MissingAssets::Record(Kind kind, const std::string& name) {
  if (Contains(kind, name)) return;
  Entries().push_back(Entry{kind, name});
  Log(LogPriority::kError, "missing %s: %s", KindName(kind), name.c_str());
}

const std::vector<MissingAssets::Entry>& MissingAssets::entries() {
  return Entries();
}

bool MissingAssets::empty() {
  return Entries().empty();
}

bool MissingAssets::Contains(Kind kind, const std::string& name) {
  const auto& e = Entries();
  // The same name under two kinds makes two entries.
  return std::any_of(e.begin(), e.end(),
                     [&](const Entry& x) { return x.kind == kind && x.name == name; });
}

std::string MissingAssets::Describe() {
  std::string out;
  for (const Entry& e : Entries()) {
    out += KindName(e.kind);
    out += ": ";
    out += e.name;
    out += '\n';
  }
  return out;
}

void MissingAssets::Clear() {
  Entries().clear();
}

}  // namespace engine
