// Any text as an input script: it parses or is refused with a line number, and a script that
// parses replays with one touch at a time, points on the 800x480 screen, and every touch
// that went down let go by the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/platform/desktop/inputscript.h"

namespace {

class CheckingSink : public engine::InputScriptSink {
 public:
  void ScriptTouchDown(float x, float y) override {
    Expect(!down_);
    ExpectOnScreen(x, y);
    down_ = true;
  }
  void ScriptTouchMove(float x, float y) override {
    Expect(down_);
    ExpectOnScreen(x, y);
  }
  void ScriptTouchUp(float x, float y) override {
    Expect(down_);
    ExpectOnScreen(x, y);
    down_ = false;
  }
  void ScriptBack() override {}
  void ScriptBackground() override {}
  void ScriptForeground() override {}
  void ScriptScreenshot(const std::string& path) override { Expect(path.size() >= 5); }
  void ScriptQuit() override { quit_ = true; }

  bool down() const { return down_; }
  bool quit() const { return quit_; }

 private:
  static void Expect(bool ok) {
    if (!ok) std::abort();
  }
  static void ExpectOnScreen(float x, float y) {
    Expect(x >= 0.0f && x <= 800.0f && y >= 0.0f && y <= 480.0f);
  }

  bool down_ = false;
  bool quit_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::InputScript script(engine::Size(800, 480));
  std::string error;
  if (!script.Parse(text, &error)) {
    if (error.rfind("line ", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  CheckingSink sink;
  // A few seconds of 1/60 s frames, then the rest of time at once.
  for (int frame = 0; frame < 600 && !script.finished() && !sink.quit(); ++frame)
    script.Advance(frame / 60.0, &sink);
  script.Advance(std::numeric_limits<double>::infinity(), &sink);
  if (!sink.quit() && (!script.finished() || sink.down())) std::abort();
  return 0;
}
