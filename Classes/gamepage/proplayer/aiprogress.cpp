/*
 * Sets up the opponent's health bar and places its moving end along a straight line.
 */
#include "gamepage/proplayer/aiprogress.h"

#include "engine/base/create.h"
#include "util/windowutil.h"

AIProgress* AIProgress::create(int maximum) {
  return engine::InitAndAutorelease(new AIProgress(), maximum);
}

bool AIProgress::init(int maximum) {
  if (!ProgressLayer::init(maximum, gameconfig::kPlayerWin)) return false;
  BuildLayout({617, 710, true});
  return true;
}

// In design units x runs from 460 at percent 0 to 740 at 1, so 0.5 gives 600.
engine::Point AIProgress::GetPosOfPercent(float percent) const {
  return engine::Point((460 + 280 * percent) * WindowUtil::scale_x, segment_y());
}
