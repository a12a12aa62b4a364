#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/base/point.h"
#include "engine/base/size.h"
#include "engine/core/application.h"
#include "engine/platform/desktop/desktopoptions.h"
#include "engine/platform/desktop/inputscript.h"

namespace engine {

class SdlRenderer;
class SoftwareRenderer;

// Makes the game's one application object; called before the window (or offscreen frame) is
// opened, which takes the application's design size unless --size says otherwise. The
// application's launch hook runs once the window exists.
using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// The desktop program: reads the command line, opens a window (or draws offscreen with
// --headless), runs the application's frames and turns mouse, fingers and keys into touches,
// the back key and the background/foreground calls. Returns the process exit status.
int RunDesktopHost(int argc, char** argv, const ApplicationFactory& make_application);

// One run of the host; RunDesktopHost drives it.
class DesktopHost : public InputScriptSink {
 public:
  explicit DesktopHost(const DesktopOptions& options);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Opens the window or the offscreen frame (of --size, else of the design size), and the
  // audio. A headless run with no screenshot to take (`draws` false) draws with the null
  // renderer. On failure returns false with a one-line reason in `error`.
  bool Open(const Size& design_size, std::string* error, bool draws = true);
  // Launch, then Loop.
  int Run(std::unique_ptr<Application> application, InputScript* script);
  // Takes the application and runs its launch hook; false (said on stderr) when it fails.
  bool Launch(std::unique_ptr<Application> application);
  // Runs frames until the application ends, the window closes, the script quits or the frame
  // or time limit is reached. `script` may be null. Returns the exit status.
  int Loop(InputScript* script);
  // Turns one SDL event into the game's input: touches, the back key, background and
  // foreground, fullscreen, quitting.
  void HandleEvent(const SDL_Event& event);
  bool quit_requested() const { return quit_; }

  // InputScriptSink: points in design coordinates of the application's screen.
  void ScriptTouchDown(float x, float y) override;
  void ScriptTouchMove(float x, float y) override;
  void ScriptTouchUp(float x, float y) override;
  void ScriptBack() override;
  void ScriptBackground() override;
  void ScriptForeground() override;
  void ScriptScreenshot(const std::string& path) override;
  void ScriptQuit() override;

 private:
  bool OpenWindow(std::string* error);
  void OpenAudio();
  void SetUpFiles();
  void PollEvents();
  void EnterBackground();
  void EnterForeground();
  void ToggleFullscreen();
  // A point of the window's logical frame (y down) in world points.
  Point WindowToWorld(float x, float y) const;
  Point DesignToWorld(float x, float y) const;
  // Runs one frame of dt seconds, then writes the screenshot a script asked for.
  void Frame(float dt);
  // Writes the last frame drawn; a failure makes the exit status 1.
  void SaveFrame(const std::string& path);
  // True once --frames or --seconds is used up.
  bool LimitReached() const;
  // Waits for the next frame's moment of a steady 60 fps (or the frame interval) and returns
  // the frame's time step.
  double PaceFrame();
  // Writes the --report file: the host's lines, then the game's. False when it cannot.
  bool WriteReport() const;

  DesktopOptions options_;
  Size design_size_;
  int frame_width_ = 0;
  int frame_height_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> window_renderer_;
  std::unique_ptr<SoftwareRenderer> offscreen_;
  std::unique_ptr<Application> application_;
  bool video_ready_ = false;
  bool quit_ = false;
  bool in_background_ = false;
  bool screenshot_failed_ = false;
  std::string pending_capture_;
  // Touch state: the mouse is touch 0, a finger its SDL id; only one at a time.
  bool mouse_down_ = false;
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;
  long frames_ = 0;
  double time_ = 0.0;
  // The next frame's moment on the performance counter (windowed runs), 0 before the first.
  Uint64 next_frame_ = 0;
};

}  // namespace engine
