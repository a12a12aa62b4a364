/*
 * Turns argv into one DesktopOptions value and holds the usage text. Parse walks the arguments
 * once, splits off an inline value after the equals sign, then deals with flags before options
 * that need a value. ParseSize and EndsWithPng check the two values with a format of their own.
 * Options are gathered in a local object and copied to the caller's only when the whole line has
 * passed, so a failed parse leaves `out` as it was.
 */
#include "engine/platform/desktop/desktopoptions.h"

#include <cctype>

#include "engine/base/textparse.h"

namespace engine {

namespace {

constexpr int kMaxSide = 8192;

// Splits at the first x of either case: "1280X720" gives 1280 and 720. The outputs are written
// only after both sides have passed the range check, so a refused size changes neither.
bool ParseSize(const std::string& text, int* width, int* height) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  long w = 0;
  long h = 0;
  if (!ParseWholeNumber(text.substr(0, x), &w) || !ParseWholeNumber(text.substr(x + 1), &h))
    return false;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

// Five characters is the least that leaves a name before the extension: "a.png" passes and ".png"
// alone does not. Letter case is ignored, so "A.PNG" passes too.
bool EndsWithPng(const std::string& path) {
  if (path.size() < 5) return false;
  std::string tail = path.substr(path.size() - 4);
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of a
  // non-ASCII path can have where char is signed.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

}  // namespace

const char* DesktopOptions::Usage() {
  return "usage: covenclash [--size WxH] [--fullscreen] [--data-dir DIR] [--seed N]\n"
         "                  [--headless] [--frames N | --seconds S] [--screenshot FILE.png]\n"
         "                  [--script FILE]\n"
         "developer options:\n"
         "                  [--start TARGET] [--autoplay] [--report FILE]\n"
         "  --start TARGET  open a screen of the game, e.g. battle:LEVEL:DIFFICULTY[:WITCH]\n"
         "  --autoplay      the player's side of a battle plays itself\n"
         "  --report FILE   at exit, write key=value lines about the run to FILE\n";
}

bool DesktopOptions::Parse(int argc, const char* const* argv, DesktopOptions* out,
                           std::string* error) {
  DesktopOptions options;
  bool has_frames = false;
  bool has_seconds = false;
  // Starts at 1 to skip the program name. An option given twice is checked both times and the
  // later value stays.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool has_inline_value = false;
    size_t equals = arg.find('=');
    // Only the first equals sign splits, so "--data-dir=a=b" yields the value "a=b". Arguments
    // without the leading dashes are left whole.
    if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
      has_inline_value = true;
    }
    // Options that take no value.
    if (arg == "--fullscreen" || arg == "--headless" || arg == "--help" || arg == "-h" ||
        arg == "--autoplay") {
      if (has_inline_value) {
        *error = arg + " takes no value";
        return false;
      }
      if (arg == "--fullscreen") options.fullscreen_ = true;
      if (arg == "--headless") options.headless_ = true;
      if (arg == "--autoplay") options.autoplay_ = true;
      // Help is only noted here and parsing goes on, so a bad option further along still makes the
      // whole call fail.
      if (arg == "--help" || arg == "-h") options.help_ = true;
      continue;
    }
    bool takes_value = arg == "--size" || arg == "--data-dir" || arg == "--seed" ||
                       arg == "--frames" || arg == "--seconds" || arg == "--screenshot" ||
                       arg == "--script" || arg == "--start" || arg == "--report";
    if (!takes_value) {
      *error = "unknown option " + Quoted(argv[i]);
      return false;
    }
    if (!has_inline_value) {
      if (i + 1 >= argc) {
        *error = arg + " needs a value";
        return false;
      }
      // Takes the next argument whatever it looks like and moves `i` past it: "--script
      // --headless" reads "--headless" as the file name and does not set the flag.
      value = argv[++i];
    }
    if (arg == "--size") {
      if (!ParseSize(value, &options.width_, &options.height_)) {
        *error = "--size wants WIDTHxHEIGHT between 1 and 8192, not " + Quoted(value);
        return false;
      }
    } else if (arg == "--data-dir") {
      if (value.empty()) {
        *error = "--data-dir needs a directory";
        return false;
      }
      options.data_dir_ = value;
    } else if (arg == "--seed") {
      if (!ParseWholeNumber(value, &options.seed_)) {
        *error = "--seed wants a whole number, not " + Quoted(value);
        return false;
      }
      options.has_seed_ = true;
    } else if (arg == "--frames") {
      if (!ParseWholeNumber(value, &options.frames_) || options.frames_ <= 0) {
        *error = "--frames wants a positive whole number, not " + Quoted(value);
        return false;
      }
      has_frames = true;
    } else if (arg == "--seconds") {
      if (!ParseNumber(value, &options.seconds_) || options.seconds_ <= 0.0) {
        *error = "--seconds wants a positive number, not " + Quoted(value);
        return false;
      }
      has_seconds = true;
    } else if (arg == "--screenshot") {
      if (!EndsWithPng(value)) {
        *error = "--screenshot wants a file ending in .png, not " + Quoted(value);
        return false;
      }
      options.screenshot_ = value;
    } else if (arg == "--start") {
      if (value.empty()) {
        *error = "--start needs a target, e.g. battle:1:0";
        return false;
      }
      options.start_ = value;
    } else if (arg == "--report") {
      if (value.empty()) {
        *error = "--report needs a file";
        return false;
      }
      options.report_ = value;
    } else {  // --script
      if (value.empty()) {
        *error = "--script needs a file";
        return false;
      }
      options.script_ = value;
    }
  }
  // Checked after the loop so that the order of the two options makes no difference.
  if (has_frames && has_seconds) {
    *error = "--frames and --seconds cannot be used together";
    return false;
  }
  *out = options;
  return true;
}

}  // namespace engine
