/*
 * Feeds short text scripts to InputScript and compares the calls it makes on a recording sink with
 * the expected list. A script is parsed once, then Advance is given rising times and sends what
 * has come due since the last call, so several commands can arrive in one frame. The later tests
 * cover drags that are held or overtaken by a late frame, and the messages for bad lines and
 * unreadable files.
 */
#include "engine/platform/desktop/inputscript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace engine {
namespace {

// Writes every call as one short line.
class RecordingSink : public InputScriptSink {
 public:
  void ScriptTouchDown(float x, float y) override { Add("down", x, y); }
  void ScriptTouchMove(float x, float y) override { Add("move", x, y); }
  void ScriptTouchUp(float x, float y) override { Add("up", x, y); }
  void ScriptBack() override { calls.push_back("back"); }
  void ScriptBackground() override { calls.push_back("background"); }
  void ScriptForeground() override { calls.push_back("foreground"); }
  void ScriptScreenshot(const std::string& path) override { calls.push_back("shot " + path); }
  void ScriptQuit() override { calls.push_back("quit"); }

  std::vector<std::string> calls;

 private:
  void Add(const char* what, float x, float y) {
    char line[64];
    // %g drops trailing zeros, so 400.0 is written as "400" and the expected lines stay short.
    std::snprintf(line, sizeof(line), "%s %g %g", what, x, y);
    calls.push_back(line);
  }
};

TEST(InputScriptTest, ReplaysEachCommandAtItsFrame) {
  InputScript script(Size(800, 480));
  std::string error;
  // "+0.5" counts from the start of the line before, not from the end of its drag: 0.5 + 0.5 puts
  // the back key at 1.0.
  ASSERT_TRUE(
      script.Parse("# a play-through\n"
                   "0.1 tap 400 240\n"
                   "\n"
                   "0.5 drag 100 200 300 100 0.5   # left to right\n"
                   "+0.5 back\n"
                   "1.2 background\n"
                   "1.2 foreground\n"
                   "1.3 screenshot mid.png\n"
                   "1.4 quit\n"
                   "1.5 back\n",
                   &error))
      << error;
  RecordingSink sink;
  auto advance_to = [&](double t) {
    // Cleared first, so that each check sees only the calls of its own step.
    sink.calls.clear();
    script.Advance(t, &sink);
    return sink.calls;
  };
  using Calls = std::vector<std::string>;
  EXPECT_EQ(advance_to(0.0), Calls{});
  EXPECT_EQ(advance_to(0.1), (Calls{"down 400 240", "up 400 240"}));
  EXPECT_EQ(advance_to(0.5), (Calls{"down 100 200", "move 100 200"}));
  // Halfway through the half-second drag: x is 100 + 200 / 2 and y is 200 - 100 / 2.
  EXPECT_EQ(advance_to(0.75), (Calls{"move 200 150"}));
  EXPECT_FALSE(script.finished());
  // The drag ends at 1.0, just as the back key is due: the touch is released first.
  EXPECT_EQ(advance_to(1.0), (Calls{"move 300 100", "up 300 100", "back"}));
  EXPECT_EQ(advance_to(1.25), (Calls{"background", "foreground"}));
  // Everything after quit is dropped.
  EXPECT_EQ(advance_to(5.0), (Calls{"shot mid.png", "quit"}));
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(advance_to(6.0), Calls{});
}

TEST(InputScriptTest, AHeldDragStaysAtItsEndBeforeLettingGo) {
  InputScript script(Size(800, 480));
  std::string error;
  // The last two values are the moving time and the holding time: the drag moves from 1 to 1.5 and
  // holds until 2. A tap at exactly 2 is accepted, as only an earlier start overlaps.
  ASSERT_TRUE(script.Parse("1 drag 0 0 100 0 0.5 0.5\n2 tap 5 5\n", &error)) << error;
  RecordingSink sink;
  script.Advance(1.25, &sink);
  script.Advance(1.75, &sink);
  // At 1.25 the finger is halfway. At 1.75 it is in the hold, where the end point is sent again
  // but not yet released.
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"down 0 0", "move 50 0", "move 100 0"}));
  sink.calls.clear();
  script.Advance(2.0, &sink);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"move 100 0", "up 100 0", "down 5 5", "up 5 5"}));
}

TEST(InputScriptTest, ADragStillRunningAtALateFrameEndsThere) {
  InputScript script(Size(800, 480));
  std::string error;
  // No duration is given, so a default applies, which has run out by 2.0. The corner (800, 480)
  // itself still counts as on the screen.
  ASSERT_TRUE(script.Parse("0 drag 0 0 800 480\n", &error)) << error;
  RecordingSink sink;
  script.Advance(2.0, &sink);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"down 0 0", "move 800 480", "up 800 480"}));
  EXPECT_TRUE(script.finished());
}

TEST(InputScriptTest, FaultsNameTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"1 jump 3 4\n", "line 1: unknown command 'jump'"},
      {"\n\n1 tap 3\n", "line 3: tap has the wrong number of values"},
      {"1 tap 3 4 5\n", "line 1: tap has the wrong number of values"},
      {"1 tap x 4\n", "line 1: 'x' is not a number"},
      {"1 tap 801 4\n", "line 1: point outside the 800x480 screen"},
      {"1 drag 0 0 10 -1\n", "line 1: point outside"},
      {"soon tap 3 4\n", "line 1: 'soon' is not a time in seconds"},
      {"-1 back\n", "line 1: '-1' is not a time"},
      {"2 back\n1 back\n", "line 2: time goes backwards"},
      {"1 back now\n", "line 1: back takes no values"},
      {"1 drag 0 0 10 10 1\n1.5 tap 5 5\n", "line 2: starts before the drag above has ended"},
      {"1 drag 0 0 10 10 1 1\n2.5 tap 5 5\n", "line 2: starts before the drag above has ended"},
      {"1 drag 0 0 10 10 1 1 1\n", "line 1: drag has the wrong number of values"},
      {"1 drag 0 0 10 10 -1\n", "line 1: a drag cannot take negative time"},
      {"1 screenshot\n", "line 1: screenshot wants one file name"},
      {"1 screenshot a.jpg\n", "line 1: screenshot file must end in .png"},
      {"tap\n", "line 1: wants a time and a command"},
      // A time that is not finite would never come: the script could never end.
      {"inf quit\n", "line 1: 'inf' is not a time"},
      {"1e308 back\n+1e308 quit\n", "line 2: time out of range"},
      {"1 drag 0 0 9 9 1e308 1e308\n", "line 1: time out of range"},
      {"1 drag 0 0 9 9 inf\n", "line 1: 'inf' is not a number"},
  };
  for (const Case& c : cases) {
    InputScript script(Size(800, 480));
    std::string error;
    EXPECT_FALSE(script.Parse(c.text, &error)) << c.text;
    // A search and not an equality, because some of the messages above are only the beginning.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "got \"" << error << "\"";
  }
}

TEST(InputScriptTest, AFileThatCannotBeReadIsAnErrorNamingItEscaped) {
  struct Case {
    const char* path;
    const char* message;
  };
  // Control characters in the path come out as \x and two hex digits, so a newline or a terminal
  // sequence in a file name cannot disturb the message. Here the whole text has to match.
  const Case cases[] = {
      {"/nonexistent/script.txt", "cannot read script '/nonexistent/script.txt'"},
      {"/", "cannot read script '/'"},  // a directory reads as empty on Linux
      {"/nonexistent/a\nb\x1b[2J", "cannot read script '/nonexistent/a\\x0ab\\x1b[2J'"},
  };
  for (const Case& c : cases) {
    InputScript script(Size(800, 480));
    std::string error;
    EXPECT_FALSE(script.Load(c.path, &error)) << c.path;
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
}  // namespace engine
