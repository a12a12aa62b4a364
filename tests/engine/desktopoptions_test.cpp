/*
 * Checks how a command line turns into desktop options: the defaults, the accepted spellings and
 * the messages for bad input. A small helper adds the program name and calls the parser; the tests
 * then read the options back or search the error text.
 */
#include "engine/platform/desktop/desktopoptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Takes the list by value, so inserting the program name leaves the caller's list alone. It has to
// be in slot 0, where argv holds the program and not an option.
bool ParseArgs(std::vector<const char*> args, DesktopOptions* options, std::string* error) {
  args.insert(args.begin(), "covenclash");
  return DesktopOptions::Parse(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(DesktopOptionsTest, NoOptionsGiveAWindowOfTheDesignSize) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(ParseArgs({}, &options, &error)) << error;
  EXPECT_FALSE(options.has_size());  // the application's design size
  EXPECT_FALSE(options.headless());
  EXPECT_FALSE(options.fullscreen());
  EXPECT_FALSE(options.has_seed());
  // A negative number stands for "not given", here and for the seconds below.
  EXPECT_EQ(options.frames(), -1);
  EXPECT_LT(options.seconds(), 0.0);
  EXPECT_TRUE(options.screenshot().empty());
  EXPECT_TRUE(options.script().empty());
}

TEST(DesktopOptionsTest, ReadsEveryOption) {
  DesktopOptions options;
  std::string error;
  // Values may follow as the next argument or after an equals sign. The -42 is read as the seed's
  // value although it starts with a dash, and the .PNG ending passes in capitals.
  ASSERT_TRUE(ParseArgs(
      {"--size", "1280x720", "--fullscreen", "--data-dir", "/tmp/cc", "--seed", "-42", "--headless",
       "--seconds", "2.5", "--screenshot=out/shot.PNG", "--script", "play.txt"},
      &options, &error))
      << error;
  EXPECT_EQ(options.width(), 1280);
  EXPECT_EQ(options.height(), 720);
  EXPECT_TRUE(options.fullscreen());
  EXPECT_EQ(options.data_dir(), "/tmp/cc");
  EXPECT_TRUE(options.has_seed());
  EXPECT_EQ(options.seed(), -42);
  EXPECT_TRUE(options.headless());
  EXPECT_DOUBLE_EQ(options.seconds(), 2.5);
  EXPECT_EQ(options.frames(), -1);
  EXPECT_EQ(options.screenshot(), "out/shot.PNG");
  EXPECT_EQ(options.script(), "play.txt");

  // Reuses the same options object. The 2.5 seconds from the first parse must not linger, because
  // frames and seconds together are refused. A capital X also separates width and height.
  ASSERT_TRUE(ParseArgs({"--frames=12", "--size=1024X600"}, &options, &error)) << error;
  EXPECT_EQ(options.frames(), 12);
  EXPECT_EQ(options.width(), 1024);
  EXPECT_EQ(options.height(), 600);
}

TEST(DesktopOptionsTest, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<const char*> args;
    const char* message_part;
  };
  // Only a part of each message is compared. In "0x480" the width is zero; it is not meant as a
  // hexadecimal number.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"shot.png"}, "unknown option 'shot.png'"},
      {{"--size", "800"}, "--size wants WIDTHxHEIGHT"},
      {{"--size", "0x480"}, "--size wants"},
      {{"--size", "800x480x2"}, "--size wants"},
      {{"--size", "99999x480"}, "--size wants"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "--frames wants a positive whole number"},
      {{"--frames", "2.5"}, "--frames wants"},
      {{"--seconds", "abc"}, "--seconds wants a positive number"},
      {{"--seconds", "0"}, "--seconds wants"},
      {{"--seconds", "inf"}, "--seconds wants"},
      {{"--frames", "5", "--seconds", "2"}, "cannot be used together"},
      {{"--seed", "12abc"}, "--seed wants a whole number"},
      {{"--screenshot", "shot.jpg"}, "ending in .png"},
      {{"--headless=1"}, "--headless takes no value"},
      {{"--script="}, "--script needs a file"},
      // Control characters are shown escaped, so the message stays one line.
      {{"--bo\ngus"}, "unknown option '--bo\\x0agus'"},
      {{"--seed", "1\x1b[2J"}, "not '1\\x1b[2J'"},
  };
  for (const Case& c : cases) {
    DesktopOptions options;
    std::string error;
    EXPECT_FALSE(ParseArgs(c.args, &options, &error)) << c.args[0];
    EXPECT_NE(error.find(c.message_part), std::string::npos)
        << c.args[0] << ": got \"" << error << "\"";
    // Checked for every case, because an argument is quoted in the message and may itself contain
    // a line break.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
