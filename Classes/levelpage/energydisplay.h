#pragma once

#include <string>

#include "engine/base/point.h"

namespace engine {
class LabelAtlas;
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine

// The pieces the level map and the difficulty screen both show for energy: counters drawn from
// the digit atlas, and the time to the next unit on its pill under the energy counter.
namespace energydisplay {

// A centred counter from "font/all_number.png", squeezed to 0.8 of its width.
engine::LabelAtlas* Counter(const std::string& text);

struct TimeDisplay {
  engine::Sprite* background = nullptr;
  engine::LabelTTF* label = nullptr;

  // Both hidden, 38 below `energy_counter` on `parent`.
  static TimeDisplay Add(engine::Node* parent, const engine::Point& energy_counter);
  // Shows CLevelData::m_nRemainingTime as minutes and seconds.
  void Show() const;
  void Hide() const;
  bool visible() const;
};

}  // namespace energydisplay
