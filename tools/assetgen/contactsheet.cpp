/*
 * Lays generated frames out as labelled tiles on PNG sheets. WriteContactSheets loads the
 * manifest, fetches each listed frame through one FrameLibrary and sorts tiles into lists by
 * atlas, recipe and size; WriteSheet then draws each list as a grid. Tiles only point at frames,
 * so the library has to outlive them. Failures after the manifest has loaded are gathered in one
 * flag, so the remaining sheets are still attempted.
 */
#include "tools/assetgen/contactsheet.h"

#include <cairo.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "tools/assetgen/atlas.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/framelibrary.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/mockscreens.h"
#include "tools/assetgen/soundsheet.h"

namespace assetgen {

namespace {

// Height of the caption strip under a cell; it holds the name at 9 pixels and the dimensions at
// 22.
constexpr int kLabel = 30;

// `frame` is borrowed and WriteSheet dereferences it unchecked, so only frames that were found may
// be added.
struct Tile {
  std::string label;
  const Frame* frame;
};

bool WriteSheet(const std::string& path, const std::string& title, const std::vector<Tile>& tiles,
                int kCell = 170, int kColumns = 8) {
  // Rounds up: 17 tiles in 8 columns need 3 rows, which makes the default sheet 1360 by 650. An
  // empty list still yields a 50-pixel strip with the title.
  const int rows = static_cast<int>((tiles.size() + kColumns - 1) / kColumns);
  const int width = kColumns * kCell, height = 50 + rows * (kCell + kLabel);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(s);
  Canvas c(cr, width, height);
  c.Source(Rgba::Parse("#2a2438"));
  cairo_paint(cr);
  c.Text(title, Font::kText, 24, width / 2.0, 25, palette::kGoldLight, palette::kInk, 0);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    // With the defaults, tile 10 falls in column 2 of row 1, at x = 340 and y = 250.
    const double cx = (i % kColumns) * kCell, cy = 50 + (i / kColumns) * (kCell + kLabel);
    // Checkerboard so transparency shows.
    for (int yy = 0; yy < kCell; yy += 10)
      for (int xx = 0; xx < kCell; xx += 10) {
        cairo_rectangle(cr, cx + xx, cy + yy, 10, 10);
        c.Source(((xx + yy) / 10) % 2 ? Rgba::Parse("#4a4458") : Rgba::Parse("#5a5468"));
        cairo_fill(cr);
      }
    const Frame& f = *t.frame;
    // Shrinks but does not enlarge: a 340 by 170 frame in a 170-pixel cell becomes 160 by 80,
    // leaving 5 pixels at each side.
    const double scale = std::fmin(1.0, (kCell - 10.0) / std::max(f.w, f.h));
    const double dw = f.w * scale, dh = f.h * scale;
    cairo_save(cr);
    cairo_translate(cr, cx + (kCell - dw) / 2, cy + (kCell - dh) / 2);
    cairo_scale(cr, scale, scale);
    // The frame is a region of a larger texture. The offset brings its corner to the origin, and
    // the rectangle keeps neighbouring frames out of the tile.
    cairo_set_source_surface(cr, f.texture, -f.x, -f.y);
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    cairo_fill(cr);
    cairo_restore(cr);
    std::string label = t.label;
    // Keeps the last 25 characters after the dots, 28 in all, since the end of a path tells frames
    // apart best.
    if (label.size() > 28) label = "..." + label.substr(label.size() - 25);
    c.Text(label, Font::kNumber, 13, cx + kCell / 2.0, cy + kCell + 9, palette::kWhite,
           palette::kInk, 0, kCell - 6);
    c.Text(std::to_string(f.w) + "x" + std::to_string(f.h), Font::kNumber, 11, cx + kCell / 2.0,
           cy + kCell + 22, Rgba::Parse("#a8a0b8"), palette::kInk, 0);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

bool WriteContactSheets(const std::string& manifest_path, const std::string& resources,
                        const std::string& dir) {
  Manifest manifest;
  if (!manifest.Load(manifest_path)) {
    std::fprintf(stderr, "assetgen: %s\n", manifest.error().c_str());
    return false;
  }
  // The dummy last component makes `dir` itself the parent directory.
  MakeParentDirs(dir + "/x");
  FrameLibrary library(resources);
  std::set<std::string> loaded;
  std::map<std::string, std::vector<Tile>> per_atlas;
  std::vector<Tile> portraits, buttons, large;
  static const std::set<std::string> kPortraits = {"witch", "witchicon", "monster", "skillicon"};
  static const std::set<std::string> kButtons = {"button",      "roundbutton", "hintbutton",
                                                 "levelbutton", "toggle",      "difficulty"};
  bool ok = true;
  for (const Item& item : manifest.items()) {
    if (item.kind == Kind::kImage && item.width * item.height >= 120000) {
      const Frame* f = library.LoadFile(item.name);
      if (f) large.push_back({item.name, f});
      ok &= f != nullptr;
    }
    if (item.kind != Kind::kFrame) continue;
    // `insert` reports true only the first time, so an atlas is loaded once, and one that fails is
    // reported once instead of for each of its frames.
    if (loaded.insert(item.atlas).second && !library.Load(item.atlas)) {
      std::fprintf(stderr, "assetgen: cannot read %s\n", item.atlas.c_str());
      ok = false;
    }
    const Frame* f = library.Find(item.name);
    if (!f) continue;
    Tile tile{item.name, f};
    // One tile can land in several lists: a big button appears under its atlas, the buttons and
    // the large pictures.
    per_atlas[item.atlas].push_back(tile);
    if (kPortraits.count(item.recipe)) portraits.push_back(tile);
    if (kButtons.count(item.recipe)) buttons.push_back(tile);
    if (f->w * f->h >= 120000) large.push_back(tile);
  }
  for (const auto& a : per_atlas) {
    std::string file = a.first;
    for (char& ch : file)
      if (ch == '/') ch = '_';
    // Unlike `&&`, `&=` still runs the call when an earlier step has failed.
    ok &= WriteSheet(dir + "/" + file + ".png", a.first, a.second);
  }
  ok &= WriteSheet(dir + "/portraits.png", "portraits and icons", portraits);
  ok &= WriteSheet(dir + "/buttons.png", "buttons", buttons);
  // Larger cells in fewer columns, so pictures up to 410 pixels are shown at full size.
  ok &= WriteSheet(dir + "/large.png", "screens, panels and other large pictures", large, 420, 4);
  ok &= WriteMockScreens(library, dir);
  ok &= WriteSoundSheet(manifest, resources, dir + "/sounds.png");
  std::printf("assetgen: contact sheets in %s\n", dir.c_str());
  return ok;
}

}  // namespace assetgen
