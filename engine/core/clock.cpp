/*
 * Serves the time from the system clock or from a fixed value in file-wide state. Milliseconds and
 * dates are both derived from NowSeconds, so they follow a fixed time too.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {
bool fixed = false;
double fixed_seconds = 0;
}  // namespace

double Clock::NowSeconds() {
  if (fixed) return fixed_seconds;
  using namespace std::chrono;
  return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::NowMilliseconds() {
  // Rounds down on both sides of the epoch: -0.0005 seconds gives -1, where a plain cast would
  // give 0.
  return static_cast<int64_t>(std::floor(NowSeconds() * 1000.0));
}

Clock::Date Clock::LocalDate() {
  time_t seconds = static_cast<time_t>(std::floor(NowSeconds()));
  struct tm local = {};
  localtime_r(&seconds, &local);
  Date date;
  // struct tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
  date.year = local.tm_year + 1900;
  date.month = local.tm_mon + 1;
  date.day = local.tm_mday;
  date.hour = local.tm_hour;
  date.minute = local.tm_min;
  date.second = local.tm_sec;
  date.weekday = local.tm_wday;
  date.yearday = local.tm_yday;
  return date;
}

void Clock::SetFixedTime(double seconds_since_epoch) {
  fixed = true;
  fixed_seconds = seconds_since_epoch;
}

void Clock::Advance(double seconds) {
  if (fixed) fixed_seconds += seconds;
}

void Clock::UseSystemTime() {
  // The old fixed_seconds stays but is not read until SetFixedTime replaces it.
  fixed = false;
}

bool Clock::is_fixed() {
  return fixed;
}

}  // namespace engine
