#pragma once

#include "engine/base/color.h"
#include "engine/base/point.h"

namespace engine {

// One corner of something drawn: position in window points (y up), colour, texture coordinate
// (0..1, origin top-left of the texture).
struct Vertex {
  Point position;
  Color4B color;
  Point tex_coord;
};

// A textured quadrilateral after the full node transform.
struct Quad {
  Vertex bottom_left;
  Vertex bottom_right;
  Vertex top_left;
  Vertex top_right;
};

}  // namespace engine
