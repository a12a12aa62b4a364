/*
 * Sets up a health bar near the left edge that reports kPlayerLose.
 */
#include "gamepage/proplayer/playerprogress.h"

#include "engine/base/create.h"
#include "util/windowutil.h"

PlayerProgress* PlayerProgress::create(int maximum) {
  return engine::InitAndAutorelease(new PlayerProgress(), maximum);
}

bool PlayerProgress::init(int maximum) {
  if (!ProgressLayer::init(maximum, gameconfig::kPlayerLose)) return false;
  BuildLayout({190, 20, false});
  return true;
}

// Before scaling, 1 gives x 60, 0.5 gives 200 and 0 gives 340.
engine::Point PlayerProgress::GetPosOfPercent(float percent) const {
  return engine::Point((60 + 280 * (1 - percent)) * WindowUtil::scale_x, segment_y());
}
