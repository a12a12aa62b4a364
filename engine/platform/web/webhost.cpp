#include "engine/platform/web/webhost.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/keypaddispatcher.h"
#include "engine/platform/web/webstoragebackend.h"
#include "engine/resource/fileutils.h"
#include "engine/storage/storedsettings.h"

namespace engine {

namespace {

// A frame after a long stall (a hidden tab, a breakpoint) still advances the game this much.
constexpr double kMaxFrameSeconds = 0.1;
// The settings file's name in the data folder: the same the game uses by itself on desktop.
constexpr char kSettingsFile[] = "settings.txt";

// The one host of the page. The browser calls the loop after main has returned, so the host
// lives on the heap for as long as the page does.
WebHost* g_host = nullptr;

void TickHost(void* host) {
  static_cast<WebHost*>(host)->Tick();
}

}  // namespace

WebHost::WebHost(ApplicationFactory make_application)
    : make_application_(std::move(make_application)) {}

bool WebHost::Start() {
  const char* argv[] = {"covenclash", "--data-dir", kDataFolder};
  DesktopOptions options;
  std::string error;
  if (!DesktopOptions::Parse(3, argv, &options, &error)) {
    std::fprintf(stderr, "covenclash: %s\n", error.c_str());
    return false;
  }
  // The application comes first: it knows the screen it is designed for.
  std::unique_ptr<Application> application = make_application_();
  if (!application) {
    std::fprintf(stderr, "covenclash: the game did not start\n");
    return false;
  }
  // The desktop host opens a window only where it sees a display; the page's canvas is one.
  setenv("SDL_VIDEODRIVER", "emscripten", 1);
  desktop_ = std::make_unique<DesktopHost>(options);
  if (!desktop_->Open(application->design_size(), &error)) {
    std::fprintf(stderr, "covenclash: %s\n", error.c_str());
    return false;
  }
  StoredSettings::SharedInstance()->set_backend(std::make_unique<WebStorageBackend>(
      FileUtils::SharedInstance()->writable_path() + kSettingsFile));
  if (!desktop_->Launch(std::move(application))) return false;
  running_ = true;
  last_time_ = emscripten_get_now();
  return true;
}

void WebHost::Tick() {
  if (!running_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) desktop_->HandleEvent(event);
  Director* director = Director::SharedInstance();
  if (desktop_->quit_requested() || director->ended()) {
    Stop();
    return;
  }
  const double now = emscripten_get_now();
  const double dt = std::clamp((now - last_time_) / 1000.0, 0.0, kMaxFrameSeconds);
  last_time_ = now;
  director->MainLoop(static_cast<float>(dt));
  if (!first_frame_drawn_) {
    first_frame_drawn_ = true;
    EM_ASM({ if (Module.covenFirstFrame) Module.covenFirstFrame(); });
  }
}

void WebHost::Back() {
  if (running_) Director::SharedInstance()->keypad_dispatcher()->DispatchBackClicked();
}

void WebHost::Stop() {
  running_ = false;
  emscripten_cancel_main_loop();
  EM_ASM({ if (Module.covenEnded) Module.covenEnded(); });
}

int RunWebHost(const ApplicationFactory& make_application) {
  g_host = new WebHost(make_application);
  if (!g_host->Start()) {
    EM_ASM({ if (Module.covenFailed) Module.covenFailed(); });
    return 1;
  }
  // Every animation frame of the browser; main returns and the page keeps running.
  emscripten_set_main_loop_arg(&TickHost, g_host, 0, false);
  return 0;
}

}  // namespace engine

// The page's back gesture (see web/shell.js).
extern "C" EMSCRIPTEN_KEEPALIVE void coven_web_back() {
  if (engine::g_host) engine::g_host->Back();
}
