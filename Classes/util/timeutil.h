#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The battle's stopwatch: the time actually played, pauses left out. Pauses come from the
// notifications "kNoteTimeWhenPause" and "kNoteTimeWhenResume". Times are wall-clock
// milliseconds in 32 bits; differences are taken modulo 2^32, so a measurement is right across
// their wrap-around.
class TimeUtil {
 public:
  using Result = std::pair<int64_t, std::string>;  // milliseconds, "%02d:%02d:%02d"

  static TimeUtil* SharedInstance();

  // Forgets the pauses and starts measuring now.
  void Start();
  // The time played since Start(); a pause still open counts as ending now.
  Result End();

  void OnPause(uintptr_t object);
  void OnResume(uintptr_t object);

  // Wall-clock milliseconds, wrapping in 32 bits.
  static int64_t MillisecondToNow();
  // "%02ld:%02ld" minutes and seconds; a negative time is logged as a failed assertion.
  static std::string ConvertToStrFromMillisecond(long ms);
  static std::string ConvertToStrFromSecond(long s);

  static constexpr int64_t kOpenPause = -65535;

 private:
  TimeUtil();
  void Observe();
  bool IsPaused() const;  // the last pause is still open
  static void ObserveAgain();

  static TimeUtil* shares_instance;
  int64_t start_ = 0;
  std::vector<std::pair<int64_t, int64_t>> pauses_;
};
