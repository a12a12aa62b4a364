#include "tools/assetgen/generator.h"

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "tools/assetgen/atlas.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/iconset.h"
#include "tools/assetgen/recipes.h"
#include "tools/assetgen/writers.h"

namespace assetgen {

namespace {

unsigned long long Fnv(const std::string& s, unsigned long long h = 1469598103934665603ull) {
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// The generator's own program: a new build of the drawing code redraws everything.
std::string SelfFingerprint() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return std::to_string(Fnv(ss.str()));
}

std::string FileFingerprint(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return "missing";
  return std::to_string(st.st_size) + ":" + std::to_string(st.st_mtime);
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string StampPath(const std::string& dir, const std::string& path) {
  std::string key = path;
  for (char& c : key)
    if (c == '/' || c == ' ') c = '_';
  return dir + "/" + key;
}

}  // namespace

cairo_surface_t* RenderItem(const Item& item, int* stand_ins) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, item.width, item.height);
  cairo_t* cr = cairo_create(s);
  Canvas canvas(cr, item.width, item.height);
  if (!DrawItem(canvas, item)) ++*stand_ins;
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

std::vector<Generator::Output> Generator::Plan(const Manifest& manifest) {
  std::vector<Output> outputs;
  std::map<std::string, size_t> atlases;
  for (const Item& item : manifest.items()) {
    if (item.kind == Kind::kFrame) {
      auto it = atlases.find(item.atlas);
      if (it == atlases.end()) {
        it = atlases.emplace(item.atlas, outputs.size()).first;
        outputs.push_back({item.atlas, {}});
      }
      outputs[it->second].items.push_back(&item);
    } else {
      outputs.push_back({item.name, {&item}});
    }
  }
  // Big outputs first so the threads finish together.
  std::stable_sort(outputs.begin(), outputs.end(), [](const Output& a, const Output& b) {
    return a.items.size() > b.items.size();
  });
  return outputs;
}

bool Generator::Make(const Output& output, int* stand_ins) {
  const Item& first = *output.items.front();
  const std::string path = options_.out + "/" + output.path;
  MakeParentDirs(path);
  switch (first.kind) {
    case Kind::kFrame: {
      Atlas atlas;
      for (const Item* item : output.items) atlas.Add(item->name, RenderItem(*item, stand_ins));
      atlas.Pack();
      return atlas.Write(options_.out, output.path, Manifest::TextureOf(output.path));
    }
    case Kind::kImage: {
      cairo_surface_t* s = RenderItem(first, stand_ins);
      bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
      cairo_surface_destroy(s);
      return ok;
    }
    case Kind::kSound:
      return WriteSound(first, path);
    case Kind::kFont:
    case Kind::kFile:
      return CopyFile(first.source, path);
    case Kind::kCharMap:
      return WriteCharMap(first, path);
    case Kind::kParticle:
      return WriteParticle(first, path);
    case Kind::kLayout:
      return WriteLayout(first, path);
  }
  return false;
}

bool Generator::Run() {
  auto start = std::chrono::steady_clock::now();
  Manifest manifest;
  if (!manifest.Load(options_.manifest)) {
    std::fprintf(stderr, "assetgen: %s: %s\n", options_.manifest.c_str(), manifest.error().c_str());
    return false;
  }
  std::string dir = options_.manifest.substr(0, options_.manifest.rfind('/') + 1);
  IconSet::SetRoot(dir.empty() ? "." : dir);
  const std::vector<Output> outputs = Plan(manifest);
  // Installing or updating the icon sets changes every picture that may use them.
  std::string self = SelfFingerprint();
  self += '|' + FileFingerprint(dir + "node_modules/@iconify-json/game-icons/icons.json");
  // The stamps live beside the asset root, so the root holds only what the game reads.
  const std::string stamps = options_.stamps.empty() ? options_.out + ".stamps" : options_.stamps;

  // Text drawing sets up the font machinery once, before the threads share it.
  {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    Canvas c(cr, 8, 8);
    for (Font f : {Font::kTitle, Font::kText, Font::kNumber}) c.TextWidth("0", f, 10);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }

  std::atomic<size_t> next{0};
  std::atomic<int> made{0}, skipped{0}, failed{0}, stand_ins{0};
  std::mutex log_mutex;
  auto worker = [&] {
    for (size_t i = next++; i < outputs.size(); i = next++) {
      const Output& o = outputs[i];
      std::string inputs = self;
      for (const Item* item : o.items) {
        inputs += '\n' + item->name + '|' + item->text;
        if (item->kind == Kind::kFont || item->kind == Kind::kFile)
          inputs += '|' + FileFingerprint(item->source);
      }
      const std::string hash = std::to_string(Fnv(inputs));
      const std::string stamp = StampPath(stamps, o.path);
      bool present = Exists(options_.out + "/" + o.path);
      if (o.items.front()->kind == Kind::kFrame)
        present = present && Exists(options_.out + "/" + Manifest::TextureOf(o.path));
      if (!options_.force && present) {
        std::ifstream in(stamp);
        std::string old;
        std::getline(in, old);
        if (old == hash) {
          ++skipped;
          continue;
        }
      }
      int local_stand_ins = 0;
      if (Make(o, &local_stand_ins)) {
        ++made;
        MakeParentDirs(stamp);
        std::ofstream(stamp) << hash << '\n';
      } else {
        ++failed;
        std::lock_guard<std::mutex> lock(log_mutex);
        std::fprintf(stderr, "assetgen: could not write %s\n", o.path.c_str());
      }
      stand_ins += local_stand_ins;
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < std::max(1, options_.threads); ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();

  int missing_icons = 0;
  for (const auto& u : IconSet::Used()) {
    if (u.second) continue;
    ++missing_icons;
    std::fprintf(stderr, "assetgen: icon %s not found, drew a fallback\n", u.first.c_str());
  }
  const int uncredited = CheckCredits(manifest);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "assetgen: %zu items in %zu outputs: %d made, %d unchanged, %d failed, "
      "%d stand-in pictures, %d missing icons, %d uncredited icons, %.1f s on %d threads\n",
      manifest.items().size(), outputs.size(), made.load(), skipped.load(), failed.load(),
      stand_ins.load(), missing_icons, uncredited, secs, options_.threads);
  return failed == 0 && uncredited == 0;
}

int Generator::CheckCredits(const Manifest& manifest) {
  int uncredited = 0;
  for (const Item& item : manifest.items()) {
    const std::string set = item.Param("credits");
    if (set.empty()) continue;
    std::ifstream in(item.source);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    for (const auto& u : IconSet::Used()) {
      if (!u.second || u.first.compare(0, set.size() + 1, set + ":") != 0) continue;
      const std::string name = u.first.substr(set.size() + 1);
      if (text.find("  " + name + " by ") != std::string::npos) continue;
      ++uncredited;
      std::fprintf(stderr, "assetgen: icon %s has no author in %s (a line \"  %s by AUTHOR\")\n",
                   u.first.c_str(), item.source.c_str(), name.c_str());
    }
  }
  return uncredited;
}

}  // namespace assetgen
