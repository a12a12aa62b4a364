/*
 * Reads timed input commands from text and replays them into a sink as the clock advances. Parse
 * checks each line and appends an event, keeping times in ascending order and touches from
 * overlapping; Advance relies on both. Replay state is an index to the next event plus the index
 * of a drag in progress, since a drag is the one event that spans several calls. Load wraps Parse
 * with the reading of the file.
 */
#include "engine/platform/desktop/inputscript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/textparse.h"

namespace engine {

namespace {

constexpr double kDefaultDragSeconds = 0.3;

int Round(float value) {
  return static_cast<int>(std::lround(value));
}

std::string LinePrefix(int line) {
  return "line " + std::to_string(line) + ": ";
}

}  // namespace

// Resets the replay position as well as the events, so one object can be parsed again and played
// from the start. On failure the events of earlier lines remain in the list, so the script should
// be replayed only after a true return.
bool InputScript::Parse(const std::string& text, std::string* error) {
  events_.clear();
  next_ = 0;
  active_drag_ = -1;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  double last_time = 0.0;
  double touch_free_at = 0.0;  // when the last drag lets go of the touch
  while (std::getline(lines, line)) {
    ++number;
    size_t hash = line.find('#');
    // Everything from the first # on is dropped, even inside a file name. The line still counts in
    // `number`, so error messages match the file.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string token; words >> token;) tokens.push_back(token);
    if (tokens.empty()) continue;
    const std::string where = LinePrefix(number);
    if (tokens.size() < 2) {
      *error = where + "wants a time and a command";
      return false;
    }
    Event event;
    bool relative = tokens[0][0] == '+';
    double time = 0.0;
    if (!ParseNumber(relative ? tokens[0].substr(1) : tokens[0], &time) || time < 0.0) {
      *error = where + Quoted(tokens[0]) + " is not a time in seconds";
      return false;
    }
    // A relative time counts from the start of the previous event, not from the end of a drag:
    // "+0.5" after an event at 2.0 means 2.5.
    event.time = relative ? last_time + time : time;
    if (!std::isfinite(event.time)) {
      *error = where + "time out of range";
      return false;
    }
    // Equal times are allowed and play in file order. Ascending order is what lets Advance stop at
    // the first event that is not yet due.
    if (event.time < last_time) {
      *error = where + "time goes backwards";
      return false;
    }
    const std::string& command = tokens[1];
    std::vector<double> numbers;
    size_t wanted_min = 0;
    size_t wanted_max = 0;
    if (command == "tap") {
      event.kind = Kind::kTap;
      wanted_min = wanted_max = 2;
    } else if (command == "drag") {
      event.kind = Kind::kDrag;
      wanted_min = 4;
      // Four coordinates, then optionally the move's duration and the hold, both in seconds.
      // Commands that leave both limits at 0 accept no values.
      wanted_max = 6;
    } else if (command == "back" || command == "background" || command == "foreground" ||
               command == "quit") {
      event.kind = command == "back"         ? Kind::kBack
                   : command == "background" ? Kind::kBackground
                   : command == "foreground" ? Kind::kForeground
                                             : Kind::kQuit;
    } else if (command == "screenshot") {
      event.kind = Kind::kScreenshot;
      if (tokens.size() != 3) {
        *error = where + "screenshot wants one file name";
        return false;
      }
      event.path = tokens[2];
      if (event.path.size() < 5 || event.path.compare(event.path.size() - 4, 4, ".png") != 0) {
        *error = where + "screenshot file must end in .png";
        return false;
      }
    } else {
      *error = where + "unknown command " + Quoted(command);
      return false;
    }
    if (event.kind != Kind::kScreenshot) {
      size_t count = tokens.size() - 2;
      if (count < wanted_min || count > wanted_max) {
        *error = where + command +
                 (wanted_max == 0 ? " takes no values" : " has the wrong number of values");
        return false;
      }
      for (size_t i = 2; i < tokens.size(); ++i) {
        double value = 0.0;
        if (!ParseNumber(tokens[i], &value)) {
          *error = where + Quoted(tokens[i]) + " is not a number";
          return false;
        }
        numbers.push_back(value);
      }
    }
    if (event.kind == Kind::kTap || event.kind == Kind::kDrag) {
      // Checks x and y in pairs and stops after four numbers, because the fifth and sixth values
      // of a drag are times, not a point. The screen's edges count as inside.
      for (size_t i = 0; i + 1 < numbers.size() && i < 4; i += 2) {
        if (numbers[i] < 0.0 || numbers[i] > design_size_.width || numbers[i + 1] < 0.0 ||
            numbers[i + 1] > design_size_.height) {
          *error = where + "point outside the " + std::to_string(Round(design_size_.width)) + "x" +
                   std::to_string(Round(design_size_.height)) + " screen";
          return false;
        }
      }
      // A drag at 1.0 with duration 0.5 and hold 0.5 keeps the touch until 2.0; a tap at 1.9 is
      // refused and one at 2.0 is accepted. Other commands skip this check, so a screenshot or a
      // background call may fall in the middle of a drag.
      if (event.time < touch_free_at) {
        *error = where + "starts before the drag above has ended";
        return false;
      }
      event.x = static_cast<float>(numbers[0]);
      event.y = static_cast<float>(numbers[1]);
      if (event.kind == Kind::kDrag) {
        event.to_x = static_cast<float>(numbers[2]);
        event.to_y = static_cast<float>(numbers[3]);
        event.duration = numbers.size() >= 5 ? numbers[4] : kDefaultDragSeconds;
        event.hold = numbers.size() == 6 ? numbers[5] : 0.0;
        if (event.duration < 0.0 || event.hold < 0.0) {
          *error = where + "a drag cannot take negative time";
          return false;
        }
        touch_free_at = event.time + event.duration + event.hold;
        if (!std::isfinite(touch_free_at)) {
          *error = where + "time out of range";
          return false;
        }
      }
    }
    last_time = event.time;
    events_.push_back(event);
  }
  return true;
}

bool InputScript::Load(const std::string& path, std::string* error) {
  // A directory opens as a stream on Linux and reads as empty: it would pass as a script that
  // does nothing.
  std::error_code ignored;
  std::ifstream file;
  // The error_code overload keeps the directory check from throwing; when the path can't be
  // examined, the open that follows decides the result.
  if (!std::filesystem::is_directory(path, ignored)) file.open(path, std::ios::binary);
  std::ostringstream text;
  if (file.is_open()) text << file.rdbuf();
  if (!file.is_open()) {
    *error = "cannot read script " + Quoted(path);
    return false;
  }
  if (!Parse(text.str(), error)) {
    *error = Quoted(path) + ": " + *error;
    return false;
  }
  return true;
}

// Plays the due events in order, then moves or ends the drag still in progress. `now` may jump
// past several events: with a drag at 1.0 lasting 0.3 and a tap at 2.0, Advance(2.5) sends the
// drag's down, move and up, then the tap's down and up.
void InputScript::Advance(double now, InputScriptSink* sink) {
  auto drag_end = [](const Event& drag) { return drag.time + drag.duration + drag.hold; };
  auto finish_drag = [this, sink]() {
    const Event& drag = events_[static_cast<size_t>(active_drag_)];
    // The last move puts the touch exactly on the end point, which the interpolated moves may not
    // have reached between two calls.
    sink->ScriptTouchMove(drag.to_x, drag.to_y);
    sink->ScriptTouchUp(drag.to_x, drag.to_y);
    active_drag_ = -1;
  };
  while (next_ < events_.size() && events_[next_].time <= now) {
    const Event& event = events_[next_];
    if (active_drag_ >= 0) {
      const Event& drag = events_[static_cast<size_t>(active_drag_)];
      // Releases the drag before a later event starts, so a new touch never begins while the old
      // one is down. If the drag outlasts this event, it stays active.
      if (drag_end(drag) <= event.time) finish_drag();
    }
    ++next_;
    switch (event.kind) {
      case Kind::kTap:
        sink->ScriptTouchDown(event.x, event.y);
        sink->ScriptTouchUp(event.x, event.y);
        break;
      case Kind::kDrag:
        sink->ScriptTouchDown(event.x, event.y);
        // `next_` has already moved on, so the drag's own index is one less.
        active_drag_ = static_cast<long>(next_ - 1);
        break;
      case Kind::kBack:
        sink->ScriptBack();
        break;
      case Kind::kBackground:
        sink->ScriptBackground();
        break;
      case Kind::kForeground:
        sink->ScriptForeground();
        break;
      case Kind::kScreenshot:
        sink->ScriptScreenshot(event.path);
        break;
      case Kind::kQuit:
        sink->ScriptQuit();
        // Skips whatever follows the quit, so later calls find no more events to start.
        next_ = events_.size();
        return;
    }
  }
  if (active_drag_ < 0) return;
  const Event& drag = events_[static_cast<size_t>(active_drag_)];
  if (drag_end(drag) <= now) {
    finish_drag();
    return;
  }
  // Held still at the end, the touch keeps reporting the end point (no fling on release).
  double t = drag.duration > 0.0 ? std::min(1.0, (now - drag.time) / drag.duration) : 1.0;
  // A drag from x 100 to 300 starting at 1.0 with duration 0.4 has t = 0.25 at 1.1, giving x =
  // 150. During the hold t stays at 1, and a zero duration takes t = 1 directly, avoiding the
  // division.
  float x = drag.x + static_cast<float>(t) * (drag.to_x - drag.x);
  float y = drag.y + static_cast<float>(t) * (drag.to_y - drag.y);
  sink->ScriptTouchMove(x, y);
}

bool InputScript::finished() const {
  // Having no events left is not enough: a drag that came last still needs calls to Advance until
  // it is released.
  return next_ >= events_.size() && active_drag_ < 0;
}

bool InputScript::has_screenshots() const {
  for (const Event& event : events_) {
    if (event.kind == Kind::kScreenshot) return true;
  }
  return false;
}

}  // namespace engine
