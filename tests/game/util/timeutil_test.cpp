/*
 * Checks the stopwatch and the time formatting of TimeUtil against a clock that moves only when a
 * test advances it. Pauses and resumes arrive as notifications, as Post() sends them, and End()
 * gives the running time as milliseconds and as text. The formatting test needs neither harness
 * nor clock.
 */
#include "util/timeutil.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/clock.h"
#include "engine/core/notificationcenter.h"
#include "engine/platform/headless/harness.h"

namespace {

void Post(const char* name) {
  engine::NotificationCenter::SharedInstance()->PostNotification(name);
}

class TimeUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Clock::SetFixedTime(1766491200.0); }
  void TearDown() override { engine::Clock::UseSystemTime(); }

  engine::HeadlessHarness harness_;
  // Declared after harness_, so the instance is fetched once the harness has been built.
  TimeUtil* timer_ = TimeUtil::SharedInstance();
};

TEST_F(TimeUtilTest, PausesAreLeftOut) {
  timer_->Start();
  engine::Clock::Advance(10);
  Post("kNoteTimeWhenPause");
  engine::Clock::Advance(5);
  Post("kNoteTimeWhenResume");
  engine::Clock::Advance(20);
  Post("kNoteTimeWhenPause");
  engine::Clock::Advance(7);
  Post("kNoteTimeWhenResume");
  engine::Clock::Advance(18);
  TimeUtil::Result result = timer_->End();
  // 10 + 20 + 18 seconds of running; the pauses of 5 and 7 are left out.
  EXPECT_EQ(result.first, 48000);
  EXPECT_EQ(result.second, "00:00:48");

  // Start forgets the pauses; a pause still open counts until now.
  timer_->Start();
  engine::Clock::Advance(3 * 3600 + 2 * 60 + 5);
  Post("kNoteTimeWhenPause");
  engine::Clock::Advance(30);
  result = timer_->End();
  EXPECT_EQ(result.first, (3 * 3600 + 2 * 60 + 5) * 1000);
  EXPECT_EQ(result.second, "03:02:05");
}

// 45 s pass and the pause lasts from 10 to 15, which leaves 40. Had the second pause moved the
// start, the result would be 42; had the last resume moved the end, 20.
TEST_F(TimeUtilTest, StrayPausesAndResumesChangeNothing) {
  timer_->Start();
  Post("kNoteTimeWhenResume");  // no pause yet
  engine::Clock::Advance(10);
  Post("kNoteTimeWhenPause");
  engine::Clock::Advance(2);
  Post("kNoteTimeWhenPause");  // already paused
  engine::Clock::Advance(3);
  Post("kNoteTimeWhenResume");
  engine::Clock::Advance(20);
  Post("kNoteTimeWhenResume");  // the pause is over: its end stays
  engine::Clock::Advance(10);
  EXPECT_EQ(timer_->End().first, 40000);
}

// The clock ends 10 s past the wrap, 12 s after the start; less the pause of 2 s, that gives
// 10000.
TEST_F(TimeUtilTest, RightAcrossTheWrapOfThe32BitMilliseconds) {
  // 2 s before the milliseconds wrap.
  engine::Clock::SetFixedTime((4294967296.0 * 400 - 2000) / 1000);
  timer_->Start();
  engine::Clock::Advance(1);
  Post("kNoteTimeWhenPause");
  engine::Clock::Advance(2);  // the pause spans the wrap
  Post("kNoteTimeWhenResume");
  engine::Clock::Advance(9);
  EXPECT_LT(TimeUtil::MillisecondToNow(), 20000);
  EXPECT_EQ(timer_->End().first, 10000);
}

TEST_F(TimeUtilTest, TheStopwatchHearsPausesAfterAnEngineReset) {
  { engine::HeadlessHarness another; }  // resets every engine service twice
  engine::Clock::SetFixedTime(1766491200.0);
  timer_->Start();
  Post("kNoteTimeWhenPause");
  engine::Clock::Advance(4);
  Post("kNoteTimeWhenResume");
  engine::Clock::Advance(1);
  EXPECT_EQ(timer_->End().first, 1000);
}

TEST(TimeUtilFormatTest, MinutesAndSeconds) {
  struct Case {
    long seconds;
    const char* text;
  };
  for (const Case& c : {Case{600, "10:00"}, Case{59, "00:59"}, Case{0, "00:00"}, Case{61, "01:01"},
                        Case{6000, "100:00"}}) {
    EXPECT_EQ(TimeUtil::ConvertToStrFromSecond(c.seconds), c.text);
  }
  EXPECT_EQ(TimeUtil::ConvertToStrFromMillisecond(59999), "00:59");

  std::vector<std::string> lines;
  // The sink holds a reference to the local lines, so it has to be removed before the test
  // returns.
  engine::SetLogSink([&](engine::LogPriority, const std::string& line) { lines.push_back(line); });
  // Division and remainder both truncate towards zero: -61 s gives -1 minute and -1 second.
  EXPECT_EQ(TimeUtil::ConvertToStrFromMillisecond(-61000), "-1:-1");  // logged, formatted
  engine::SetLogSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("function:ConvertToStrFromMillisecond line:"), std::string::npos);
}

}  // namespace
