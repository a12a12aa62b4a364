/*
 * Turns manifest text into a flat list of items, one per concrete asset. Load reads the file,
 * Parse walks its lines, and ParseLine fills one base item from the columns, then copies it for
 * each expanded name and animation frame. The first bad line stops the work with a message in
 * error_. Items from earlier lines stay in the list, so callers must check the result before using
 * items().
 */
#include "tools/assetgen/manifest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetgen {

std::string Item::Param(const std::string& key, const std::string& fallback) const {
  auto it = params.find(key);
  return it == params.end() ? fallback : it->second;
}

// The fallback stands in for an absent key, not for bad text: a value that does not start with a
// number gives 0 through atof.
double Item::Number(const std::string& key, double fallback) const {
  auto it = params.find(key);
  return it == params.end() ? fallback : std::atof(it->second.c_str());
}

std::string Manifest::TextureOf(const std::string& atlas) {
  const std::string ext = ".plist";
  if (atlas.size() > ext.size() && atlas.compare(atlas.size() - ext.size(), ext.size(), ext) == 0)
    return atlas.substr(0, atlas.size() - ext.size()) + ".png";
  return atlas + ".png";
}

namespace {

// Parses "0..4,6" into its numbers.
bool ParseRange(const std::string& range_text, std::vector<int>* out) {
  std::stringstream ss(range_text);
  std::string part;
  while (std::getline(ss, part, ',')) {
    size_t dots = part.find("..");
    char* end = nullptr;
    if (dots == std::string::npos) {
      long v = std::strtol(part.c_str(), &end, 10);
      // strtol reads empty text as 0 with *end at the terminator, so emptiness needs its own test;
      // *end catches trailing characters, as in "4a".
      if (part.empty() || *end) return false;
      out->push_back(static_cast<int>(v));
      continue;
    }
    std::string a = part.substr(0, dots), b = part.substr(dots + 2);
    long lo = std::strtol(a.c_str(), &end, 10);
    if (a.empty() || *end) return false;
    long hi = std::strtol(b.c_str(), &end, 10);
    // Both ends are included, so "0..4" gives five numbers, and one span can add at most 1001.
    if (b.empty() || *end || hi < lo || hi - lo > 1000) return false;
    for (long v = lo; v <= hi; ++v) out->push_back(static_cast<int>(v));
  }
  return !out->empty();
}

bool ParseSize(const std::string& text, int* w, int* h) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  *w = std::atoi(text.substr(0, x).c_str());
  *h = std::atoi(text.substr(x + 1).c_str());
  return *w > 0 && *h > 0 && *w <= 4096 && *h <= 4096;
}

}  // namespace

// Expands the leftmost range, leaves the text after it to a recursive call, then joins each number
// with each tail. "a{0..1}b{1..2}" gives a0b1, a0b2, a1b1, a1b2. On failure nothing is added to
// out.
bool Manifest::ExpandName(const std::string& pattern,
                          std::vector<std::pair<std::string, std::vector<int>>>* out) {
  size_t open = pattern.find('{');
  // Ends the recursion: text without braces, even an empty tail, is one name with no numbers.
  if (open == std::string::npos) {
    if (pattern.find('}') != std::string::npos) return false;
    out->push_back({pattern, {}});
    return true;
  }
  size_t close = pattern.find('}', open);
  if (close == std::string::npos) return false;
  std::vector<int> values;
  if (!ParseRange(pattern.substr(open + 1, close - open - 1), &values)) return false;
  std::vector<std::pair<std::string, std::vector<int>>> rest;
  if (!ExpandName(pattern.substr(close + 1), &rest)) return false;
  const std::string head = pattern.substr(0, open);
  for (int v : values) {
    for (const auto& r : rest) {
      // This range's number goes before those of the tail, so n0 in ParseLine is the leftmost
      // range.
      std::vector<int> nums{v};
      nums.insert(nums.end(), r.second.begin(), r.second.end());
      out->push_back({head + std::to_string(v) + r.first, nums});
    }
  }
  return true;
}

bool Manifest::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    error_ = "cannot read " + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  if (!Parse(ss.str())) return false;
  // Files the manifest ships from its own folder.
  const std::string dir = path.substr(0, path.rfind('/') + 1);
  // Font sources stay as written. For a manifest path without a slash, rfind gives npos, npos + 1
  // wraps to 0 and dir is empty.
  for (Item& item : items_)
    if (item.kind == Kind::kFile && !item.source.empty() && item.source[0] != '/')
      item.source = dir + item.source;
  return true;
}

bool Manifest::Parse(const std::string& text) {
  items_.clear();
  std::stringstream ss(text);
  std::string line;
  int number = 0;
  while (std::getline(ss, line)) {
    ++number;
    size_t first = line.find_first_not_of(" \t\r");
    // ParseLine reads cols[0] without checking that there is one, so blank lines must be dropped
    // here. '\r' is in the set so that blank lines with Windows endings count as blank.
    if (first == std::string::npos || line[first] == '#') continue;
    if (!ParseLine(line, number)) return false;
  }
  return true;
}

bool Manifest::ParseLine(const std::string& line, int number) {
  std::stringstream ss(line);
  std::vector<std::string> cols;
  std::string col;
  while (ss >> col) cols.push_back(col);
  auto fail = [&](const std::string& why) {
    error_ = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  const std::string& kind = cols[0];
  Item base;
  base.line = number;
  base.text = line;
  size_t next = 2;  // first column after the name
  std::string pattern = cols.size() > 1 ? cols[1] : "";
  int anim_count = 0;
  auto need = [&](size_t n) { return cols.size() >= n; };
  // An animation is a frame entry with one extra column, the count, so next moves from 2 to 3 and
  // the shared code reads ATLAS, WxH and RECIPE from there.
  if (kind == "frame" || kind == "anim") {
    if (kind == "anim") {
      if (!need(3)) return fail("anim needs PREFIX COUNT");
      anim_count = std::atoi(cols[2].c_str());
      if (anim_count <= 0 || anim_count > 200) return fail("bad frame count");
      next = 3;
    }
    if (!need(next + 3)) return fail("frame needs ATLAS WxH RECIPE");
    base.kind = Kind::kFrame;
    base.atlas = cols[next];
    if (!ParseSize(cols[next + 1], &base.width, &base.height)) return fail("bad size");
    base.recipe = cols[next + 2];
    next += 3;
  } else if (kind == "image" || kind == "charmap") {
    if (!need(4)) return fail(kind + " needs NAME WxH RECIPE");
    base.kind = kind == "image" ? Kind::kImage : Kind::kCharMap;
    if (!ParseSize(cols[2], &base.width, &base.height)) return fail("bad size");
    base.recipe = cols[3];
    next = 4;
  } else if (kind == "sound") {
    if (!need(4)) return fail("sound needs NAME SECONDS RECIPE");
    base.kind = Kind::kSound;
    base.seconds = std::atof(cols[2].c_str());
    if (base.seconds <= 0 || base.seconds > 120) return fail("bad length");
    base.recipe = cols[3];
    next = 4;
  } else if (kind == "font" || kind == "file") {
    if (!need(3)) return fail(kind + " needs NAME SOURCE");
    base.kind = kind == "font" ? Kind::kFont : Kind::kFile;
    base.source = cols[2];
    base.recipe = "copy";
    next = 3;
  } else if (kind == "particle" || kind == "layout") {
    if (!need(3)) return fail(kind + " needs NAME RECIPE");
    base.kind = kind == "particle" ? Kind::kParticle : Kind::kLayout;
    base.recipe = cols[2];
    next = 3;
  } else {
    return fail("unknown kind '" + kind + "'");
  }
  // Each parameter is split at its first '=', so a value may itself contain one. When a key is
  // repeated, the last value wins.
  for (size_t i = next; i < cols.size(); ++i) {
    size_t eq = cols[i].find('=');
    if (eq == std::string::npos || eq == 0) return fail("parameter without '=': " + cols[i]);
    std::string value = cols[i].substr(eq + 1);
    for (char& c : value)
      if (c == '_') c = ' ';
    base.params[cols[i].substr(0, eq)] = value;
  }
  std::vector<std::pair<std::string, std::vector<int>>> names;
  if (!ExpandName(pattern, &names)) return fail("bad name pattern " + pattern);
  for (auto& n : names) {
    for (size_t p = n.first.find("%20"); p != std::string::npos; p = n.first.find("%20", p))
      n.first.replace(p, 3, " ");
    Item item = base;
    // Range numbers are set after the written parameters and replace one of the same name. For
    // "prop/{0..4,6}.png" the last item gets n0 = 6.
    for (size_t r = 0; r < n.second.size(); ++r)
      item.params["n" + std::to_string(r)] = std::to_string(n.second[r]);
    if (anim_count == 0) {
      item.name = n.first;
      items_.push_back(item);
      continue;
    }
    item.count = anim_count;
    for (int f = 0; f < anim_count; ++f) {
      item.name = n.first + std::to_string(f) + ".png";
      item.frame = f;
      items_.push_back(item);
    }
  }
  return true;
}

}  // namespace assetgen
