#include "tools/assetgen/iconset.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

std::mutex g_mutex;
std::string g_root;
std::map<std::string, bool> g_used;

// Reads a JSON string starting at the opening quote; leaves `pos` after the closing quote.
std::string ReadString(const std::string& s, size_t& pos) {
  std::string out;
  ++pos;
  while (pos < s.size() && s[pos] != '"') {
    char c = s[pos++];
    if (c == '\\' && pos < s.size()) {
      char e = s[pos++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          pos += 4;
          out += '?';
          break;
        default:
          out += e;
      }
    } else {
      out += c;
    }
  }
  ++pos;
  return out;
}

// Skips one JSON value starting at `pos`.
void SkipValue(const std::string& s, size_t& pos) {
  while (pos < s.size() && isspace(static_cast<unsigned char>(s[pos]))) ++pos;
  if (pos >= s.size()) return;
  if (s[pos] == '"') {
    ReadString(s, pos);
    return;
  }
  if (s[pos] == '{' || s[pos] == '[') {
    int depth = 0;
    while (pos < s.size()) {
      char c = s[pos];
      if (c == '"') {
        ReadString(s, pos);
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') {
        --depth;
        if (depth == 0) {
          ++pos;
          return;
        }
      }
      ++pos;
    }
    return;
  }
  while (pos < s.size() && s[pos] != ',' && s[pos] != '}' && s[pos] != ']') ++pos;
}

// Finds key `key` in the JSON object starting at `obj` (its '{'); returns the value's position.
size_t FindKey(const std::string& s, size_t obj, const std::string& key) {
  size_t pos = obj + 1;
  while (pos < s.size()) {
    while (pos < s.size() && (isspace(static_cast<unsigned char>(s[pos])) || s[pos] == ',')) ++pos;
    if (pos >= s.size() || s[pos] != '"') return std::string::npos;
    std::string k = ReadString(s, pos);
    while (pos < s.size() && (isspace(static_cast<unsigned char>(s[pos])) || s[pos] == ':')) ++pos;
    if (k == key) return pos;
    SkipValue(s, pos);
  }
  return std::string::npos;
}

int ReadInt(const std::string& s, size_t pos, int fallback) {
  if (pos == std::string::npos) return fallback;
  return std::atoi(s.c_str() + pos);
}

}  // namespace

void IconSet::SetRoot(const std::string& root) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_root = root;
}

IconSet::Set* IconSet::Load(const std::string& name) {
  static std::map<std::string, Set> sets;
  Set& set = sets[name];
  if (set.loaded) return set.json.empty() ? nullptr : &set;
  set.loaded = true;
  std::ifstream in(g_root + "/node_modules/@iconify-json/" + name + "/icons.json");
  if (!in) return nullptr;
  std::stringstream ss;
  ss << in.rdbuf();
  set.json = ss.str();
  set.width = ReadInt(set.json, FindKey(set.json, 0, "width"), 16);
  set.height = ReadInt(set.json, FindKey(set.json, 0, "height"), set.width);
  return &set;
}

std::string IconSet::Svg(const std::string& ref, const std::string& color) {
  std::lock_guard<std::mutex> lock(g_mutex);
  static std::map<std::string, std::string> cache;
  const std::string key = ref + '|' + color;
  auto hit = cache.find(key);
  if (hit != cache.end()) return hit->second;
  std::string& out = cache[key];
  size_t colon = ref.find(':');
  if (colon == std::string::npos) return "";
  Set* set = Load(ref.substr(0, colon));
  const std::string icon = ref.substr(colon + 1);
  std::string body;
  int w = set ? set->width : 0, h = set ? set->height : 0;
  if (set) {
    size_t icons = FindKey(set->json, 0, "icons");
    size_t entry = icons == std::string::npos ? icons : FindKey(set->json, icons, icon);
    if (entry != std::string::npos) {
      size_t b = FindKey(set->json, entry, "body");
      if (b != std::string::npos) body = ReadString(set->json, b);
      w = ReadInt(set->json, FindKey(set->json, entry, "width"), w);
      h = ReadInt(set->json, FindKey(set->json, entry, "height"), h);
    }
  }
  g_used[ref] = !body.empty();
  if (body.empty()) return "";
  for (size_t p = body.find("currentColor"); p != std::string::npos;
       p = body.find("currentColor", p + color.size()))
    body.replace(p, 12, color);
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      << "width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << ' ' << h << "\">"
      << body << "</svg>";
  out = svg.str();
  return out;
}

std::map<std::string, bool> IconSet::Used() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_used;
}

}  // namespace assetgen
