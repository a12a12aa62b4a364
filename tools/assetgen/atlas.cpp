/*
 * Collects drawn frames, places them on shelves in one sheet, and writes that sheet as a PNG with
 * an XML list of where each frame lies. Frames are added first, then packed, then written: Write
 * relies on the positions and sheet size that Pack computes.
 */
#include "tools/assetgen/atlas.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace assetgen {

namespace {
constexpr int kPadding = 2;  // transparent pixels between frames, against filtering bleed

// Apostrophes can stay as they are because the list puts its attributes in double quotes.
std::string XmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}
}  // namespace

bool MakeParentDirs(const std::string& path) {
  // Starts at index 1 to skip a leading slash. For "a/b/c.png" it makes "a" and "a/b"; a folder
  // that already exists is no error.
  for (size_t p = path.find('/', 1); p != std::string::npos; p = path.find('/', p + 1)) {
    std::string dir = path.substr(0, p);
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

Atlas::~Atlas() {
  for (auto& f : frames_) cairo_surface_destroy(f.surface);
}

void Atlas::Add(const std::string& name, cairo_surface_t* surface) {
  PackedFrame f;
  f.name = name;
  f.surface = surface;
  f.w = cairo_image_surface_get_width(surface);
  f.h = cairo_image_surface_get_height(surface);
  frames_.push_back(f);
}

void Atlas::Pack() {
  long area = 0;
  int widest = 1;
  for (const auto& f : frames_) {
    area += static_cast<long>(f.w + kPadding) * (f.h + kPadding);
    widest = std::max(widest, f.w + kPadding);
  }
  // Doubles until the widest frame fits and the square holds the total area. Two 62 x 62 frames
  // take 64 x 64 each with padding, 8192 in all, so 64 grows to 128.
  width_ = 64;
  while (width_ < widest || static_cast<long>(width_) * width_ < area) width_ *= 2;
  std::vector<PackedFrame*> order;
  for (auto& f : frames_) order.push_back(&f);
  // Sorting pointers leaves frames_ in the order of adding, which the list follows. With the
  // tallest first, a shelf's first frame sets its height.
  std::stable_sort(order.begin(), order.end(),
                   [](const PackedFrame* a, const PackedFrame* b) { return a->h > b->h; });
  int x = 0, y = 0, shelf = 0;
  for (PackedFrame* f : order) {
    if (x + f->w + kPadding > width_) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    f->x = x;
    f->y = y;
    x += f->w + kPadding;
    shelf = std::max(shelf, f->h + kPadding);
  }
  // Rounds the height up to a multiple of 4, so 66 becomes 68.
  height_ = std::max(4, (y + shelf + 3) / 4 * 4);
}

bool Atlas::Write(const std::string& root, const std::string& list,
                  const std::string& texture) const {
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cairo_t* cr = cairo_create(sheet);
  for (const auto& f : frames_) {
    // The offset puts the frame's own corner at its packed position, and the rectangle limits the
    // fill to it.
    cairo_set_source_surface(cr, f.surface, f.x, f.y);
    cairo_rectangle(cr, f.x, f.y, f.w, f.h);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  const std::string tex_path = root + "/" + texture;
  MakeParentDirs(tex_path);
  bool ok = cairo_surface_write_to_png(sheet, tex_path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!ok) return false;
  std::ofstream out(root + "/" + list);
  out << "<framelist texture=\"" << XmlEscape(texture) << "\" width=\"" << width_ << "\" height=\""
      << height_ << "\">\n";
  for (const auto& f : frames_)
    out << "  <frame name=\"" << XmlEscape(f.name) << "\" x=\"" << f.x << "\" y=\"" << f.y
        << "\" w=\"" << f.w << "\" h=\"" << f.h << "\"/>\n";
  out << "</framelist>\n";
  return static_cast<bool>(out);
}

}  // namespace assetgen
