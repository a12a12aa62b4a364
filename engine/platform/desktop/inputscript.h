#pragma once

#include <string>
#include <vector>

#include "engine/base/size.h"

namespace engine {

// Receives what a replayed input script does. Points are in design coordinates of the
// application's screen, origin bottom-left, y up.
class InputScriptSink {
 public:
  virtual ~InputScriptSink() = default;
  virtual void ScriptTouchDown(float x, float y) = 0;
  virtual void ScriptTouchMove(float x, float y) = 0;
  virtual void ScriptTouchUp(float x, float y) = 0;
  virtual void ScriptBack() = 0;
  virtual void ScriptBackground() = 0;
  virtual void ScriptForeground() = 0;
  virtual void ScriptScreenshot(const std::string& path) = 0;
  virtual void ScriptQuit() = 0;
};

// Timed input read from a small text file (format in engine/platform/desktop/README.md) and
// replayed against the game clock: Advance(now) performs everything due at or before `now`.
class InputScript {
 public:
  enum class Kind { kTap, kDrag, kBack, kBackground, kForeground, kScreenshot, kQuit };

  struct Event {
    double time = 0.0;
    Kind kind = Kind::kTap;
    float x = 0.0f;
    float y = 0.0f;
    float to_x = 0.0f;
    float to_y = 0.0f;
    double duration = 0.0;  // drags only: the move
    double hold = 0.0;      // drags only: time held still at the end before letting go
    std::string path;       // screenshots only
  };

  // Points of the script are design points of a screen of `design_size`.
  explicit InputScript(const Size& design_size) : design_size_(design_size) {}

  // Parses script text. On a fault returns false with "line N: ..." in `error`.
  bool Parse(const std::string& text, std::string* error);
  // Reads and parses a file; a missing or unreadable file is an error too.
  bool Load(const std::string& path, std::string* error);

  void Advance(double now, InputScriptSink* sink);
  // True once every event (and the last drag) has been replayed.
  bool finished() const;
  // Whether the script takes screenshots (the run then draws its frames).
  bool has_screenshots() const;

 private:
  std::vector<Event> events_;
  size_t next_ = 0;
  // The drag being replayed, or -1.
  long active_drag_ = -1;
  Size design_size_;
};

}  // namespace engine
