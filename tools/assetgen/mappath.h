// The winding path of the level map: where each of the fifty level buttons sits on the strip.
// The layout writer places the buttons on it and the map tiles draw the trail under them.
#pragma once

#include <cmath>

namespace assetgen {

constexpr int kMapLevels = 50;
constexpr int kMapWidth = 4800;
constexpr int kMapHeight = 480;
constexpr int kMapTileWidth = 800;
constexpr double kLevelSpacing = 92;

// Centre of level button i (0-based) in strip coordinates, y up from the bottom.
inline void MapPoint(double i, double* x, double* y) {
  *x = 120 + i * kLevelSpacing;
  *y = 222 + 95 * std::sin(i * 0.52) + 25 * std::sin(i * 1.31 + 0.7);
}

// Decoration k (0..7): positions kept clear of the path.
inline void MapDecoPoint(int k, double* x, double* y) {
  *x = 300 + k * 600;
  double px, py;
  MapPoint((*x - 120) / kLevelSpacing, &px, &py);
  // Away from the trail, and below the menu along the top of the screen.
  *y = py > 230 ? std::fmax(80.0, py - 160) : std::fmin(320.0, py + 160);
}

}  // namespace assetgen
