/*
 * Keeps the five-day sign-in history as one stored text and derives the streak from it. DoInit
 * reads the history, appends today if it is new, and counts back from the newest day; the results
 * stay in memory for the run.
 */
#include "data/signmanager.h"

#include <cstdio>

#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/core/clock.h"
#include "engine/core/services.h"

namespace datamanager {

bool SignManager::is_first_time_today_ = false;
int SignManager::sign_index_ = 1;

void SignManager::Reset() {
  is_first_time_today_ = false;
  sign_index_ = 1;
}

namespace {

const engine::Services::ResetRegistration kReset(&SignManager::Reset);

// Used for both reading and writing, so the two formats cannot drift apart; it must also match
// kSignInDefault.
const char kPattern[] = "%d_%d|%d_%d|%d_%d|%d_%d|%d_%d";

// Days count from 0, so 31 December is 364 in a common year and 365 in a leap year.
bool IsLastDayOfYear(int year, int day) {
  return day == (year % 4 == 0 ? 365 : 364);
}

// older is the day right before newer. Wide arithmetic: a damaged history may hold any int.
bool IsDayBefore(const SignManager::SignDay& older, const SignManager::SignDay& newer) {
  if (older.year == newer.year) return older.day == newer.day - 1LL;
  return older.year == newer.year - 1LL && IsLastDayOfYear(older.year, older.day) && newer.day == 0;
}

}  // namespace

void SignManager::DoInit() {
  // Numbers a damaged history does not hold keep the default history's values.
  SignDay days[kDays] = {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}};
  std::string stored = ReaderWriter::LoadStringFromXML(kSignInKey, kSignInDefault);
  std::sscanf(stored.c_str(), kPattern, &days[0].year, &days[0].day, &days[1].year, &days[1].day,
              &days[2].year, &days[2].day, &days[3].year, &days[3].day, &days[4].year,
              &days[4].day);

  engine::Clock::Date date = engine::Clock::LocalDate();
  SignDay today = {date.year, date.yearday};
  is_first_time_today_ = days[kDays - 1].year != today.year || days[kDays - 1].day != today.day;
  if (is_first_time_today_) {
    // Drops the oldest day and frees the last place for today; GetSignNum needs this oldest-first
    // order.
    for (int i = 0; i + 1 < kDays; ++i) days[i] = days[i + 1];
    days[kDays - 1] = today;
    char text[100];
    std::snprintf(text, sizeof text, kPattern, days[0].year, days[0].day, days[1].year, days[1].day,
                  days[2].year, days[2].day, days[3].year, days[3].day, days[4].year, days[4].day);
    ReaderWriter::SaveStringToXML(kSignInKey, text);
    ReaderWriter::Flush();
  }
  sign_index_ = GetSignNum(days);
}

bool SignManager::IsFirstTimeToday() {
  bool first = is_first_time_today_;
  is_first_time_today_ = false;
  return first;
}

// Stops at the first gap: days 3, 5, 10, 11, 12 of one year give 3. The default history has only
// gaps, so a first start gives 1.
int SignManager::GetSignNum(const SignDay days[kDays]) {
  int streak = 1;
  for (int i = kDays - 1; i > 0 && IsDayBefore(days[i - 1], days[i]); --i) ++streak;
  return streak;
}

}  // namespace datamanager
