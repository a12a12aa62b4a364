// Packs drawn frames into one texture and writes the texture and its frame list.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

struct PackedFrame {
  std::string name;
  cairo_surface_t* surface = nullptr;  // owned by the atlas
  int x = 0, y = 0, w = 0, h = 0;
};

class Atlas {
 public:
  ~Atlas();
  // Takes ownership of `surface`.
  void Add(const std::string& name, cairo_surface_t* surface);
  // Shelf packing into the narrowest power-of-two width that keeps the texture squarish.
  void Pack();
  // Writes `<root>/<texture>` and `<root>/<list>`; false on a write failure.
  bool Write(const std::string& root, const std::string& list, const std::string& texture) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::vector<PackedFrame> frames_;
  int width_ = 0, height_ = 0;
};

// Creates the folders of `path` below nothing (like mkdir -p of its parent).
bool MakeParentDirs(const std::string& path);

}  // namespace assetgen
