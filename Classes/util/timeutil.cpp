#include "util/timeutil.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/core/clock.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/services.h"
#include "shell/notificationnames.h"

TimeUtil* TimeUtil::shares_instance = nullptr;

namespace {

// b - a for two 32-bit wall-clock readings, across a wrap-around.
int64_t Elapsed(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint32_t>(b) - static_cast<uint32_t>(a));
}

}  // namespace

TimeUtil* TimeUtil::SharedInstance() {
  if (!shares_instance) {
    shares_instance = new TimeUtil();
    // The stopwatch lives as long as the process; when the engine's services are reset (tests)
    // it observes the fresh notification centre again.
    engine::Services::AddResetHandler(&TimeUtil::ObserveAgain);
  }
  return shares_instance;
}

TimeUtil::TimeUtil() {
  Observe();
}

void TimeUtil::Observe() {
  auto* center = engine::NotificationCenter::SharedInstance();
  center->AddObserver(this, &TimeUtil::OnPause, notify::kNoteTimeWhenPause);
  center->AddObserver(this, &TimeUtil::OnResume, notify::kNoteTimeWhenResume);
}

void TimeUtil::ObserveAgain() {
  if (shares_instance &&
      !engine::NotificationCenter::SharedInstance()->HasObserver(shares_instance, notify::kNoteTimeWhenPause)) {
    shares_instance->Observe();
  }
}

void TimeUtil::Start() {
  pauses_.clear();
  start_ = MillisecondToNow();
}

bool TimeUtil::IsPaused() const {
  return !pauses_.empty() && pauses_.back().second == kOpenPause;
}

// A second pause before the resume, or a resume without a pause, would count played time as
// paused: both are passed over.
void TimeUtil::OnPause(uintptr_t) {
  if (!IsPaused()) pauses_.emplace_back(MillisecondToNow(), kOpenPause);
}

void TimeUtil::OnResume(uintptr_t) {
  if (IsPaused()) pauses_.back().second = MillisecondToNow();
}

TimeUtil::Result TimeUtil::End() {
  int64_t now = MillisecondToNow();
  int64_t played = Elapsed(start_, now);
  for (const auto& pause : pauses_) {
    played -= Elapsed(pause.first, pause.second == kOpenPause ? now : pause.second);
  }
  if (played < 0) played = 0;
  int64_t hours = played / 3600000;
  int64_t seconds = played / 1000 - hours * 3600;
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours),
                static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
  return Result(played, text);
}

int64_t TimeUtil::MillisecondToNow() {
  return static_cast<int64_t>(static_cast<uint32_t>(engine::Clock::NowMilliseconds()));
}

std::string TimeUtil::ConvertToStrFromMillisecond(long ms) {
  COVEN_ASSERT(ms >= 0);
  long minutes = ms / 60000;
  long seconds = ms / 1000 - minutes * 60;
  char text[64];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, seconds);
  return text;
}

std::string TimeUtil::ConvertToStrFromSecond(long s) {
  return ConvertToStrFromMillisecond(s * 1000);
}
