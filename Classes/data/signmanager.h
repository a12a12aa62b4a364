#pragma once

namespace datamanager {

// The daily sign-in history: the last five distinct days the game was started.
class SignManager {
 public:
  struct SignDay {
    int year;
    int day;  // day of the year, from 0
  };
  static constexpr int kDays = 5;

  // Records today (once per day) and works out the streak.
  static void DoInit();
  // Back to the values before DoInit; runs with every reset of the engine's services.
  static void Reset();
  // True for the first caller of a run that is the first of a new day.
  static bool IsFirstTimeToday();
  // The run of consecutive days ending with the newest of the five (oldest first), 1 to 5.
  static int GetSignNum(const SignDay days[kDays]);
  static int sign_index() { return sign_index_; }

  static bool is_first_time_today_;
  static int sign_index_;
};

}  // namespace datamanager
