// The one reading of typed numbers, and names and paths kept to one plain line in messages.
#include "engine/base/textparse.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

TEST(TextParseTest, NumbersAreTheWholeTextOrNothing) {
  struct Case {
    const char* text;
    bool whole_ok;
    long whole;
    bool number_ok;
    double number;
  };
  const Case cases[] = {
      {"42", true, 42, true, 42},
      {"-7", true, -7, true, -7},
      {"0.5", false, 0, true, 0.5},
      {"1e2", false, 0, true, 100},
      {"", false, 0, false, 0},
      {"12x", false, 0, false, 0},
      {" 3", true, 3, true, 3},  // strtol's leading blanks, as the command line always took
      {"99999999999999999999", false, 0, true, 1e20},
      {"inf", false, 0, false, 0},
      {"nan", false, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    long whole = -1;
    double number = -1;
    EXPECT_EQ(ParseWholeNumber(c.text, &whole), c.whole_ok);
    if (c.whole_ok) EXPECT_EQ(whole, c.whole);
    EXPECT_EQ(ParseNumber(c.text, &number), c.number_ok);
    if (c.number_ok) EXPECT_DOUBLE_EQ(number, c.number);
  }
}

TEST(TextParseTest, ControlCharactersAreWrittenOutInQuotesAndLogLines) {
  EXPECT_EQ(Quoted("a b/c.png"), "'a b/c.png'");
  EXPECT_EQ(Quoted("a\nb\x1b[2J\x7f"), "'a\\x0ab\\x1b[2J\\x7f'");
  testing::internal::CaptureStderr();
  Log(LogPriority::kWarn, "cannot read %s", "x\ny");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "W/covenclash: cannot read x\\x0ay\n");
}

}  // namespace
}  // namespace engine
