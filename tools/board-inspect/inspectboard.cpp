#include "inspectboard.h"

#include "engine/base/create.h"
#include "gamepage/proplayer/prop.h"

InspectBoard* InspectBoard::create(int seed) {
  return engine::InitAndAutorelease(new InspectBoard(), PropLayerInfo(seed, nullptr, nullptr));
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
  if (tip_from_.first == kNotSet) {
    text += "swap none\n";
  } else {
    text += "swap " + std::to_string(tip_from_.first) + ' ' + std::to_string(tip_from_.second) +
            ' ' + std::to_string(tip_to_.first) + ' ' + std::to_string(tip_to_.second) + '\n';
  }
  return text;
}
