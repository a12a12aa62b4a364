#pragma once

#include <string>

namespace engine {

// The command line of the desktop host:
//   covenclash [--size WxH] [--fullscreen] [--data-dir DIR] [--seed N]
//              [--headless] [--frames N | --seconds S] [--screenshot FILE.png] [--script FILE]
//              [--start TARGET] [--autoplay] [--report FILE]
// The last three are developer options: the host hands --start and --autoplay to the game
// unread, and writes the run report (its own lines, then the game's) at exit.
class DesktopOptions {
 public:
  // Fills `out` from argv. On a bad option returns false and puts a one-line message in `error`.
  static bool Parse(int argc, const char* const* argv, DesktopOptions* out, std::string* error);
  // The usage text printed for --help and after a bad option.
  static const char* Usage();

  // The frame size of --size; 0 by 0 without it (the host then takes the application's design
  // size).
  bool has_size() const { return width_ > 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool fullscreen() const { return fullscreen_; }
  const std::string& data_dir() const { return data_dir_; }
  bool has_seed() const { return has_seed_; }
  long seed() const { return seed_; }
  bool headless() const { return headless_; }
  // Number of frames to run, or -1 for no frame limit.
  long frames() const { return frames_; }
  // Seconds of game time to run, or a negative value for no time limit.
  double seconds() const { return seconds_; }
  const std::string& screenshot() const { return screenshot_; }
  const std::string& script() const { return script_; }
  bool help() const { return help_; }
  const std::string& start() const { return start_; }
  bool autoplay() const { return autoplay_; }
  const std::string& report() const { return report_; }

 private:
  int width_ = 0;
  int height_ = 0;
  bool fullscreen_ = false;
  std::string data_dir_;
  bool has_seed_ = false;
  long seed_ = 0;
  bool headless_ = false;
  long frames_ = -1;
  double seconds_ = -1.0;
  std::string screenshot_;
  std::string script_;
  bool help_ = false;
  std::string start_;
  bool autoplay_ = false;
  std::string report_;
};

}  // namespace engine
