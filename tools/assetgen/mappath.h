// The winding path of the level map: where each of the fifty level buttons sits on the strip.
// The layout writer places the buttons on it and the map tiles draw the trail under them.
#ifndef COVEN_TOOLS_ASSETGEN_MAPPATH_H_
#define COVEN_TOOLS_ASSETGEN_MAPPATH_H_

#include <cmath>

namespace assetgen {

constexpr int kMapLevels = 50;
constexpr int kMapWidth = 4000;
constexpr int kMapHeight = 480;
constexpr int kMapTileWidth = 800;

// Centre of level button i (0-based) in strip coordinates, y up from the bottom.
inline void MapPoint(double i, double* x, double* y) {
  *x = 110 + i * 77.5;
  *y = 225 + 105 * std::sin(i * 0.52) + 28 * std::sin(i * 1.31 + 0.7);
}

// Decoration k (0..7): positions kept clear of the path.
inline void MapDecoPoint(int k, double* x, double* y) {
  *x = 260 + k * 480;
  double px, py;
  MapPoint((*x - 110) / 77.5, &px, &py);
  *y = py > 240 ? py - 150 : py + 150;
}

}  // namespace assetgen

#endif  // COVEN_TOOLS_ASSETGEN_MAPPATH_H_
