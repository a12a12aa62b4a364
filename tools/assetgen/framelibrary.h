// Reads generated frame lists back (for contact sheets and screen mock-ups): every frame's
// texture and rectangle by frame name.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

namespace assetgen {

struct Frame {
  cairo_surface_t* texture = nullptr;  // owned by the library
  int x = 0, y = 0, w = 0, h = 0;
};

class FrameLibrary {
 public:
  explicit FrameLibrary(const std::string& root) : root_(root) {}
  ~FrameLibrary();
  FrameLibrary(const FrameLibrary&) = delete;
  FrameLibrary& operator=(const FrameLibrary&) = delete;

  // Adds the frames of one frame list; false when it or its texture cannot be read.
  bool Load(const std::string& list);
  // A picture file of the asset root as a whole-image frame.
  const Frame* LoadFile(const std::string& name);
  const Frame* Find(const std::string& name) const;

 private:
  std::string root_;
  std::map<std::string, cairo_surface_t*> textures_;
  std::map<std::string, Frame> frames_;
};

}  // namespace assetgen
