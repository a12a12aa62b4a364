/*
 * Joins two rectangles by their outermost edges. An empty rectangle still counts through its
 * origin and can stretch the result.
 */
#include "engine/base/rect.h"

#include <algorithm>

namespace engine {

Rect Rect::Union(const Rect& r) const {
  float min_x = std::min(MinX(), r.MinX());
  float min_y = std::min(MinY(), r.MinY());
  float max_x = std::max(MaxX(), r.MaxX());
  float max_y = std::max(MaxY(), r.MaxY());
  return Rect(min_x, min_y, max_x - min_x, max_y - min_y);
}

}  // namespace engine
