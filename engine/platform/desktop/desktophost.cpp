#include "engine/platform/desktop/desktophost.h"

#include <cxxabi.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/audio/audioengine.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/audio/sdl/sdlaudioengine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/textparse.h"
#include "engine/core/director.h"
#include "engine/core/keypaddispatcher.h"
#include "engine/core/services.h"
#include "engine/core/touchdispatcher.h"
#include "engine/render/sdl/sdlrenderer.h"
#include "engine/render/software/softwarerenderer.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/missingassets.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr double kHeadlessStep = 1.0 / 60.0;
// A frame that took longer (a breakpoint, a stalled window) still advances the game this much.
constexpr double kMaxFrameSeconds = 0.1;
constexpr int kMouseTouchId = 0;
constexpr int kFingerTouchId = 1;

std::string DefaultDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/covenclash";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/covenclash";
}

// Makes the folder when it is missing and tries a file in it.
bool MakeWritableFolder(const std::string& folder, std::string* why) {
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed) {
    *why = failed.message();
    return false;
  }
  const std::filesystem::path probe = std::filesystem::path(folder) / ".write-test";
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (!file) {
    *why = std::strerror(errno);
    return false;
  }
  std::fclose(file);
  std::filesystem::remove(probe, failed);
  return true;
}

bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (driver && *driver) || (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

DesktopHost::DesktopHost(const DesktopOptions& options) : options_(options) {}

DesktopHost::~DesktopHost() {
  // The game goes first (its destructor may still stop sounds), then every scene and cache, so
  // the textures are freed while their renderer still exists.
  application_.reset();
  Services::ResetAll();
  AudioEngine::SetSharedInstance(nullptr);
  Director::SharedInstance()->set_renderer(nullptr);
  window_renderer_.reset();
  offscreen_.reset();
  if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_ready_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

bool DesktopHost::Open(const Size& design_size, std::string* error, bool draws) {
  design_size_ = design_size;
  frame_width_ = options_.has_size() ? options_.width() : static_cast<int>(design_size.width);
  frame_height_ = options_.has_size() ? options_.height() : static_cast<int>(design_size.height);
  if (!options_.headless() && !HasDisplay()) {
    *error = "no display to open a window on (DISPLAY is not set); run with --headless";
    return false;
  }
  SetUpFiles();
  Director* director = Director::SharedInstance();
  director->set_frame_size(
      Size(static_cast<float>(frame_width_), static_cast<float>(frame_height_)));
  if (options_.headless() && !draws) {
    // Nothing is looked at: the built-in null renderer, so the run goes as fast as the logic.
    director->set_renderer(nullptr);
    AudioEngine::SetSharedInstance(std::make_unique<RecordingAudioEngine>());
    return true;
  }
  if (options_.headless()) {
    offscreen_ = SoftwareRenderer::Create(frame_width_, frame_height_);
    if (!offscreen_) {
      *error = "cannot make an offscreen frame of " + std::to_string(frame_width_) + "x" +
               std::to_string(frame_height_);
      return false;
    }
    // Screenshots are opaque like the window's: the frame starts from black, not from nothing.
    offscreen_->set_clear_color(Color4B(0, 0, 0, 255));
    director->set_renderer(offscreen_.get());
    AudioEngine::SetSharedInstance(std::make_unique<RecordingAudioEngine>());
    return true;
  }
  if (!OpenWindow(error)) return false;
  director->set_renderer(window_renderer_.get());
  OpenAudio();
  return true;
}

void DesktopHost::SetUpFiles() {
  FileUtils* files = FileUtils::SharedInstance();
  // The asset root sits next to the program's bin/ folder.
  char* base = SDL_GetBasePath();
  std::filesystem::path bin = base ? std::filesystem::path(base) : std::filesystem::current_path();
  SDL_free(base);
  std::filesystem::path resources = bin.lexically_normal();
  if (!resources.has_filename()) resources = resources.parent_path();
  resources = resources.parent_path() / "Resources";
  std::error_code ignored;
  if (!std::filesystem::is_directory(resources, ignored)) {
    Log(LogPriority::kWarn, "DesktopHost: no asset folder at %s",
        Quoted(resources.string()).c_str());
  }
  files->set_asset_root(resources.string());

  std::string data = options_.data_dir().empty() ? DefaultDataDirectory() : options_.data_dir();
  files->set_writable_path(data);
  std::string why;
  if (!MakeWritableFolder(data, &why)) {
    // The game runs on; what it would save is kept for this run only.
    Log(LogPriority::kWarn,
        "DesktopHost: the data folder %s cannot be written (%s); nothing is saved",
        Quoted(data).c_str(), why.c_str());
    files->set_writable_path_read_only(true);
  }
}

bool DesktopHost::OpenWindow(std::string* error) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is a touch already
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless";
    return false;
  }
  video_ready_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int window_width = frame_width_;
  int window_height = frame_height_;
  if (options_.fullscreen()) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made at the screen's size from the start: without a window manager (Xvfb, a bare X
    // server) a window made small and then switched keeps a drawing surface of the small size.
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
      window_width = desktop.w;
      window_height = desktop.h;
    }
  }
  window_ = SDL_CreateWindow("Coven Clash", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             window_width, window_height, flags);
  if (!window_) {
    *error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless";
    return false;
  }
  // SDL's software renderer, presented straight to the window's surface: the GL framebuffer
  // path (a GL context per window, under X without a GPU a rasteriser with a thread per core)
  // costs far more than the 2-D frames it would carry.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_renderer_) {
    *error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
    return false;
  }
  // The game always sees the frame size chosen at start; SDL scales and letterboxes it.
  SDL_RenderSetLogicalSize(sdl_renderer_, frame_width_, frame_height_);
  window_renderer_ = std::make_unique<SdlRenderer>(sdl_renderer_);
  window_renderer_->set_present(true);
  // Screenshots (the last frame, or a script's) need the frames read back.
  window_renderer_->set_keep_last_frame(!options_.screenshot().empty() ||
                                        !options_.script().empty());
  return true;
}

void DesktopHost::OpenAudio() {
  std::string why;
  std::unique_ptr<SdlAudioEngine> audio = SdlAudioEngine::Create(&why);
  if (!audio) {
    Log(LogPriority::kInfo, "DesktopHost: %s; sounds are recorded, not played", why.c_str());
    AudioEngine::SetSharedInstance(std::make_unique<RecordingAudioEngine>());
    return;
  }
  AudioEngine::SetSharedInstance(std::move(audio));
}

int DesktopHost::Run(std::unique_ptr<Application> application, InputScript* script) {
  if (!Launch(std::move(application))) return 1;
  return Loop(script);
}

bool DesktopHost::Launch(std::unique_ptr<Application> application) {
  application_ = std::move(application);
  if (application_) {
    application_->set_random_seeded_by_host(options_.has_seed());
    Application::DeveloperOptions developer;
    developer.start = options_.start();
    developer.autoplay = options_.autoplay();
    application_->set_developer_options(developer);
  }
  if (!application_ || !application_->ApplicationDidFinishLaunching()) {
    std::fprintf(stderr, "covenclash: the game did not start\n");
    return false;
  }
  return true;
}

int DesktopHost::Loop(InputScript* script) {
  Director* director = Director::SharedInstance();
  while (!quit_ && !director->ended()) {
    double dt = kHeadlessStep;
    if (window_) {
      PollEvents();
      dt = PaceFrame();
    }
    if (script) script->Advance(time_, this);
    if (quit_) break;
    Frame(static_cast<float>(dt));
    if (LimitReached()) break;
    if (offscreen_ && script && options_.frames() < 0 && options_.seconds() < 0.0 &&
        script->finished()) {
      break;
    }
  }
  // A screenshot due with the quit shows the frame before it.
  if (!pending_capture_.empty()) SaveFrame(pending_capture_);
  if (!options_.screenshot().empty()) SaveFrame(options_.screenshot());
  const bool reported = WriteReport();
  return screenshot_failed_ || !reported ? 1 : 0;
}

double DesktopHost::PaceFrame() {
  const double interval = Director::SharedInstance()->animation_interval();
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 step = static_cast<Uint64>(interval * static_cast<double>(frequency) + 0.5);
  Uint64 now = SDL_GetPerformanceCounter();
  if (next_frame_ == 0) next_frame_ = now;
  // Frames keep to a fixed grid of moments, so the rate is the interval's exactly; a frame more
  // than a few steps late (a stall, a breakpoint) starts a new grid instead of hurrying.
  if (now > next_frame_ + 4 * step) next_frame_ = now;
  while (now < next_frame_) {
    const double left = static_cast<double>(next_frame_ - now) / static_cast<double>(frequency);
    // Sleep in whole milliseconds, then yield the last fraction.
    if (left > 0.002) {
      SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    } else {
      SDL_Delay(0);
    }
    now = SDL_GetPerformanceCounter();
  }
  next_frame_ += step;
  return std::min(interval, kMaxFrameSeconds);
}

namespace {

// The class of the running scene's root layer as the game names it, e.g. "GamePage".
std::string RootLayerName() {
  Scene* scene = Director::SharedInstance()->running_scene();
  if (!scene || scene->children().empty()) return "none";
  const Node* root = scene->children().front();
  const char* mangled = typeid(*root).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  std::free(plain);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

bool DesktopHost::WriteReport() const {
  if (options_.report().empty()) return true;
  Director* director = Director::SharedInstance();
  std::vector<std::pair<std::string, std::string>> lines = {
      {"scene", RootLayerName()},
      {"scenes", std::to_string(director->scene_stack_size())},
      {"frames", std::to_string(frames_)},
      {"missing_assets", std::to_string(MissingAssets::entries().size())}};
  if (application_) application_->AppendReport(&lines);
  FILE* file = std::fopen(options_.report().c_str(), "w");
  if (!file) {
    std::fprintf(stderr, "covenclash: cannot write the report %s\n", options_.report().c_str());
    return false;
  }
  for (const auto& line : lines) std::fprintf(file, "%s=%s\n", line.first.c_str(), line.second.c_str());
  const bool written = std::fclose(file) == 0;
  if (!written) std::fprintf(stderr, "covenclash: cannot write the report %s\n", options_.report().c_str());
  return written;
}

bool DesktopHost::LimitReached() const {
  if (options_.frames() > 0) return frames_ >= options_.frames();
  if (options_.seconds() > 0.0) return time_ >= options_.seconds() - 1e-9;
  return false;
}

void DesktopHost::SaveFrame(const std::string& path) {
  const bool saved = offscreen_ ? offscreen_->SavePng(path) : window_renderer_->SaveLastFrame(path);
  if (!saved) screenshot_failed_ = true;
}

void DesktopHost::Frame(float dt) {
  if (offscreen_ && !options_.script().empty() && options_.screenshot().empty()) {
    // Headless, only the frames a script's screenshot shows are drawn; the others go through the
    // null renderer, so a long scripted run costs the game's logic alone.
    Director::SharedInstance()->set_renderer(pending_capture_.empty() ? nullptr : offscreen_.get());
  }
  Director::SharedInstance()->MainLoop(dt);
  // A script's screenshot shows the frame drawn right after its time.
  if (!pending_capture_.empty()) {
    SaveFrame(pending_capture_);
    pending_capture_.clear();
  }
  ++frames_;
  time_ += dt;
}

void DesktopHost::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void DesktopHost::HandleEvent(const SDL_Event& event) {
  TouchDispatcher* touches = Director::SharedInstance()->touch_dispatcher();
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          finger_down_ || mouse_down_)
        break;
      mouse_down_ = true;
      touches->TouchesBegan(kMouseTouchId, WindowToWorld(static_cast<float>(event.button.x),
                                                         static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
      touches->TouchesMoved(kMouseTouchId, WindowToWorld(static_cast<float>(event.motion.x),
                                                         static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouse_down_)
        break;
      mouse_down_ = false;
      touches->TouchesEnded(kMouseTouchId, WindowToWorld(static_cast<float>(event.button.x),
                                                         static_cast<float>(event.button.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the window; SDL turns window pixels into the frame's.
      float x = event.tfinger.x * static_cast<float>(frame_width_);
      float y = event.tfinger.y * static_cast<float>(frame_height_);
      if (window_ && sdl_renderer_) {
        int window_width = 0;
        int window_height = 0;
        SDL_GetWindowSize(window_, &window_width, &window_height);
        SDL_RenderWindowToLogical(sdl_renderer_, static_cast<int>(event.tfinger.x * window_width),
                                  static_cast<int>(event.tfinger.y * window_height), &x, &y);
      }
      const Point where = WindowToWorld(x, y);
      if (event.type == SDL_FINGERDOWN) {
        if (finger_down_ || mouse_down_) break;  // one touch at a time
        finger_down_ = true;
        finger_ = event.tfinger.fingerId;
        touches->TouchesBegan(kFingerTouchId, where);
      } else if (finger_down_ && event.tfinger.fingerId == finger_) {
        if (event.type == SDL_FINGERMOTION) {
          touches->TouchesMoved(kFingerTouchId, where);
        } else {
          finger_down_ = false;
          touches->TouchesEnded(kFingerTouchId, where);
        }
      }
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_F11 || (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT))) {
        if (!event.key.repeat) ToggleFullscreen();
      } else if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) {
        if (!event.key.repeat)
          Director::SharedInstance()->keypad_dispatcher()->DispatchBackClicked();
      } else if (key == SDLK_MENU) {
        if (!event.key.repeat)
          Director::SharedInstance()->keypad_dispatcher()->DispatchMenuClicked();
      }
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          EnterBackground();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          EnterForeground();
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      EnterBackground();
      break;
    case SDL_APP_WILLENTERFOREGROUND:
      EnterForeground();
      break;
    default:
      break;
  }
}

void DesktopHost::EnterBackground() {
  if (in_background_ || !application_) return;
  in_background_ = true;
  // A button or finger held while the window loses focus never reports its release to us.
  mouse_down_ = false;
  finger_down_ = false;
  application_->EnterBackground();
}

void DesktopHost::EnterForeground() {
  if (!in_background_ || !application_) return;
  in_background_ = false;
  application_->ApplicationWillEnterForeground();
}

void DesktopHost::ToggleFullscreen() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Point DesktopHost::WindowToWorld(float x, float y) const {
  return Director::SharedInstance()->ConvertToGL(Point(x, y));
}

Point DesktopHost::DesignToWorld(float x, float y) const {
  return Point(x * static_cast<float>(frame_width_) / design_size_.width,
               y * static_cast<float>(frame_height_) / design_size_.height);
}

void DesktopHost::ScriptTouchDown(float x, float y) {
  Director::SharedInstance()->touch_dispatcher()->TouchesBegan(kMouseTouchId, DesignToWorld(x, y));
}

void DesktopHost::ScriptTouchMove(float x, float y) {
  Director::SharedInstance()->touch_dispatcher()->TouchesMoved(kMouseTouchId, DesignToWorld(x, y));
}

void DesktopHost::ScriptTouchUp(float x, float y) {
  Director::SharedInstance()->touch_dispatcher()->TouchesEnded(kMouseTouchId, DesignToWorld(x, y));
}

void DesktopHost::ScriptBack() {
  Director::SharedInstance()->keypad_dispatcher()->DispatchBackClicked();
}

void DesktopHost::ScriptBackground() {
  EnterBackground();
}

void DesktopHost::ScriptForeground() {
  EnterForeground();
}

void DesktopHost::ScriptScreenshot(const std::string& path) {
  pending_capture_ = path;
}

void DesktopHost::ScriptQuit() {
  quit_ = true;
}

int RunDesktopHost(int argc, char** argv, const ApplicationFactory& make_application) {
  DesktopOptions options;
  std::string error;
  if (!DesktopOptions::Parse(argc, argv, &options, &error)) {
    std::fprintf(stderr, "covenclash: %s\n%s", error.c_str(), DesktopOptions::Usage());
    return 2;
  }
  if (options.help()) {
    std::fputs(DesktopOptions::Usage(), stdout);
    return 0;
  }
  if (options.headless() && options.frames() < 0 && options.seconds() < 0.0 &&
      options.script().empty()) {
    std::fprintf(stderr, "covenclash: --headless needs --frames, --seconds or --script to stop\n");
    return 2;
  }
  // The application comes first: it knows the screen it is designed for.
  std::unique_ptr<Application> application = make_application();
  if (!application) {
    std::fprintf(stderr, "covenclash: the game did not start\n");
    return 1;
  }
  InputScript script(application->design_size());
  if (!options.script().empty() && !script.Load(options.script(), &error)) {
    std::fprintf(stderr, "covenclash: %s\n", error.c_str());
    return 2;
  }
  if (options.has_seed()) Random::Seed(options.seed());

  DesktopHost host(options);
  const bool draws = !options.screenshot().empty() || script.has_screenshots();
  if (!host.Open(application->design_size(), &error, draws)) {
    std::fprintf(stderr, "covenclash: %s\n", error.c_str());
    return 1;
  }
  return host.Run(std::move(application), options.script().empty() ? nullptr : &script);
}

}  // namespace engine
