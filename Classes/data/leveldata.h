#pragma once

#include "engine/base/point.h"

namespace datamanager {

// Values the level map, the difficulty screen and the battle share during one run.
class CLevelData {
 public:
  static int m_snCurSelectLevel;  // level chosen on the map; -1 before any choice
  static int m_nRemainingTime;    // seconds to the next energy unit of the map's countdown
  static engine::Point m_sMaxLevelPos;
  static bool m_bIsGoNextLevel;

  // Back to the start values; runs with every reset of the engine's services.
  static void Reset();
};

}  // namespace datamanager
