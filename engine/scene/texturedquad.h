#pragma once

#include "engine/base/affinetransform.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/render/vertex.h"

namespace engine {

// The quad that shows a rectangle of a node (node space, y up) through its world transform, with
// the texture area from `tex_top_left` to `tex_bottom_right` (texture coordinates, origin
// top-left) and one colour.
inline Quad TexturedQuad(const AffineTransform& world, const Rect& local, const Point& tex_top_left,
                         const Point& tex_bottom_right, const Color4B& color) {
  Quad quad;
  quad.bottom_left = {world.Apply(Point(local.MinX(), local.MinY())), color,
                      Point(tex_top_left.x, tex_bottom_right.y)};
  quad.bottom_right = {world.Apply(Point(local.MaxX(), local.MinY())), color, tex_bottom_right};
  quad.top_left = {world.Apply(Point(local.MinX(), local.MaxY())), color, tex_top_left};
  quad.top_right = {world.Apply(Point(local.MaxX(), local.MaxY())), color,
                    Point(tex_bottom_right.x, tex_top_left.y)};
  return quad;
}

}  // namespace engine
