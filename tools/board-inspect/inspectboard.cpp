/*
 * Builds a board from a seed alone, takes its centre positions from Prop, and renders its props
 * and remembered swap as text.
 */
#include "inspectboard.h"

#include "engine/base/create.h"
#include "gamepage/proplayer/prop.h"

InspectBoard* InspectBoard::create(int seed) {
  return engine::InitAndAutorelease(new InspectBoard(), PropLayerInfo(seed, nullptr, nullptr));
}

void InspectBoard::InitCenterPositions() {
  // Both loops include kSize itself, one past the last cell, so a size of 6 sets 49 positions.
  for (int x = 0; x <= kSize; ++x) {
    for (int y = 0; y <= kSize; ++y) set_center_position(x, y, Prop::GetCenterPosition(x, y));
  }
}

std::string InspectBoard::Describe() const {
  std::string text;
  for (int y = kSize - 1; y >= 0; --y) {
    for (int x = 0; x < kSize; ++x) {
      if (x > 0) text += ' ';
      text += std::to_string(prop_at(x, y)->kind());
      if (prop_at(x, y)->is_strong()) text += '*';
    }
    text += '\n';
  }
  const Cell from = tip_from();
  const Cell to = tip_to();
  // Only this coordinate is tested; when it is kNotSet the other three are ignored.
  if (from.first == kNotSet) {
    text += "swap none\n";
  } else {
    text += "swap " + std::to_string(from.first) + ' ' + std::to_string(from.second) + ' ' +
            std::to_string(to.first) + ' ' + std::to_string(to.second) + '\n';
  }
  return text;
}
