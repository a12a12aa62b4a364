#pragma once

#include <cstdint>

namespace engine {

// The one source of wall-clock time (energy refill, daily sign-in, play timer).
// It reads the system clock unless a test fixed it.
class Clock {
 public:
  struct Date {
    int year;     // e.g. 2026
    int month;    // 1..12
    int day;      // 1..31
    int hour;     // 0..23
    int minute;   // 0..59
    int second;   // 0..60
    int weekday;  // 0 = Sunday
    int yearday;  // 0..365
  };

  // Seconds since the epoch.
  static double NowSeconds();
  static int64_t NowMilliseconds();
  // The local calendar date and time of NowSeconds().
  static Date LocalDate();

  // Fixes the time (seconds since the epoch) until UseSystemTime().
  static void SetFixedTime(double seconds_since_epoch);
  // Moves a fixed time on; does nothing on the system clock.
  static void Advance(double seconds);
  static void UseSystemTime();
  static bool is_fixed();
};

}  // namespace engine
