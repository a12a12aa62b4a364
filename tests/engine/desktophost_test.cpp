/*
 * Feeds hand-made SDL events and script touches to a desktop host without a window and checks what
 * a small application hears. Each test parses a command line into options, opens a host with them
 * and launches the application, in that order. An event passed to the host ends up in the layer or
 * the application object, whose callbacks write a short line to the log behind g_log. The tests
 * compare those lines, or read the application and the director directly.
 */
#include "engine/platform/desktop/desktophost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Borrowed from the running test, never owned. A test points it at its own vector before launching
// an application, since the callbacks write through it without a check, and sets it back to null
// at the end.
std::vector<std::string>* g_log = nullptr;

// The %g format prints whole coordinates without decimals, so a point reads "100 400" and the
// expected strings stay simple.
void Note(const char* what, const Point& p) {
  char line[64];
  std::snprintf(line, sizeof(line), "%s %g %g", what, p.x, p.y);
  g_log->push_back(line);
}

class InputLayer : public Layer {
 public:
  // Touch and keypad input are both switched on here, as the tests need touches and the back key
  // to arrive.
  static InputLayer* create() {
    InputLayer* layer = new InputLayer();
    layer->init();
    layer->set_touch_enabled(true);
    layer->set_keypad_enabled(true);
    layer->Autorelease();
    return layer;
  }
  // Returning true claims the touch, so that its moves and its end are reported to this layer as
  // well.
  bool TouchBegan(Touch* touch) override {
    Note("began", touch->location());
    return true;
  }
  void TouchMoved(Touch* touch) override { Note("moved", touch->location()); }
  void TouchEnded(Touch* touch) override { Note("ended", touch->location()); }
  void KeyBackClicked() override { g_log->push_back("back"); }
};

// Runs a scene with a single input layer and logs the life cycle calls. The design size can be
// chosen, because one test needs the frame to follow it.
class InputApplication : public Application {
 public:
  explicit InputApplication(const Size& design_size = Size(800, 480)) : Application(design_size) {}
  bool ApplicationDidFinishLaunching() override {
    Scene* scene = Scene::create();
    scene->AddChild(InputLayer::create());
    Director::SharedInstance()->RunWithScene(scene);
    return true;
  }
  void ApplicationDidEnterBackground() override { g_log->push_back("background"); }
  void ApplicationWillEnterForeground() override { g_log->push_back("foreground"); }
};

// SDL_Event is a union, so the fields filled in must be those that belong to the type: motion for
// a move, button for a press or release. For a move the button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
  } else {
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
  }
  return event;
}

// SDL gives finger positions as fractions of the window, not as pixels: 0.5 across a width of 800
// is 400.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Builds key presses only. A repeat other than 0 marks a press that the system generates while the
// key is held down.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

// Window events share one type; what happened to the window is in the inner event field.
SDL_Event Window(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

TEST(DesktopHostTest, TellsTheApplicationWhetherItSeededTheRandomStream) {
  std::vector<std::string> log;
  g_log = &log;
  for (bool seeded : {false, true}) {
    std::vector<const char*> argv = {"covenclash", "--headless",
                                     "--frames",   "1",
                                     "--data-dir", COVEN_TEST_OUTPUT_DIR "/desktophost"};
    // The two rounds differ only in this option, so the flag checked below can depend on nothing
    // else in the command line.
    if (seeded) argv.insert(argv.end(), {"--seed", "7"});
    DesktopOptions options;
    std::string error;
    ASSERT_TRUE(DesktopOptions::Parse(static_cast<int>(argv.size()), argv.data(), &options, &error))
        << error;
    DesktopHost host(options);
    ASSERT_TRUE(host.Open(Size(800, 480), &error)) << error;
    ASSERT_TRUE(host.Launch(std::make_unique<InputApplication>()));
    EXPECT_EQ(Application::SharedApplication()->random_seeded_by_host(), seeded);
  }
  g_log = nullptr;
}

TEST(DesktopHostTest, EventsBecomeTouchesBackKeysAndLifeCycleCalls) {
  std::vector<std::string> log;
  g_log = &log;
  const char* argv[] = {"covenclash", "--headless", "--frames",
                        "1",          "--data-dir", COVEN_TEST_OUTPUT_DIR "/desktophost"};
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(DesktopOptions::Parse(6, argv, &options, &error)) << error;
  {
    // The inner scope destroys the host before g_log goes back to null, so anything reported while
    // it closes still finds a log.
    DesktopHost host(options);
    ASSERT_TRUE(host.Open(Size(800, 480), &error)) << error;
    ASSERT_TRUE(host.Launch(std::make_unique<InputApplication>()));
    struct Case {
      SDL_Event event;
      std::vector<std::string> heard;
    };
    // The cases run in order on one host and build on each other: a press decides whether the next
    // move counts, and finger 7 shuts out finger 8 and the mouse until it lifts. Losing the focus
    // and then being minimized gives one "background", not two. With a height of 480, mouse y 80
    // becomes 480 - 80 = 400; a finger at (0.25, 0.75) is 200 across and 360 down, so (200, 120).
    const Case cases[] = {
        // The mouse: window pixels, y down, become world points, y up.
        {Mouse(SDL_MOUSEBUTTONDOWN, 100, 80), {"began 100 400"}},
        {Mouse(SDL_MOUSEMOTION, 150, 90), {"moved 150 390"}},
        {Mouse(SDL_MOUSEBUTTONUP, 150, 90), {"ended 150 390"}},
        {Mouse(SDL_MOUSEMOTION, 10, 10), {}},  // no button held
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), {}},
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {}},
        // Fingers: one at a time, positions 0..1 of the window.
        {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), {"began 400 240"}},
        {Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), {}},
        {Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), {}},
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), {}},  // the finger holds the touch
        {Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), {"moved 200 240"}},
        {Finger(SDL_FINGERUP, 7, 0.25f, 0.75f), {"ended 200 120"}},
        {Key(SDLK_ESCAPE), {"back"}},
        {Key(SDLK_ESCAPE, 1), {}},  // held down: no repeats
        {Key(SDLK_BACKSPACE), {"back"}},
        {Key(SDLK_AC_BACK), {"back"}},
        {Key(SDLK_a), {}},
        {Key(SDLK_F11), {}},  // fullscreen: no window here, nothing happens
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), {"background"}},
        {Window(SDL_WINDOWEVENT_MINIMIZED), {}},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), {"foreground"}},
        {Window(SDL_WINDOWEVENT_RESTORED), {}},
        {Window(SDL_WINDOWEVENT_MINIMIZED), {"background"}},
        {Window(SDL_WINDOWEVENT_RESTORED), {"foreground"}},
        // A press held while the focus goes never sees its release; the next press still counts.
        {Mouse(SDL_MOUSEBUTTONDOWN, 100, 80), {"began 100 400"}},
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), {"background"}},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), {"foreground"}},
        {Mouse(SDL_MOUSEMOTION, 120, 80), {}},
        {Mouse(SDL_MOUSEBUTTONDOWN, 100, 80), {"began 100 400"}},
        {Mouse(SDL_MOUSEBUTTONUP, 100, 80), {"ended 100 400"}},
    };
    for (const Case& c : cases) {
      // Emptied before each event, so the comparison sees exactly what this one event caused, and
      // an empty list proves that nothing was heard.
      log.clear();
      host.HandleEvent(c.event);
      EXPECT_EQ(log, c.heard) << "event type " << c.event.type;
    }
    // None of the events above may ask to quit, not even the escape key, which only counts as
    // back.
    EXPECT_FALSE(host.quit_requested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    host.HandleEvent(quit);
    EXPECT_TRUE(host.quit_requested());
  }
  g_log = nullptr;
}

TEST(DesktopHostTest, TheFrameAndScriptPointsFollowTheApplicationsDesignSize) {
  std::vector<std::string> log;
  g_log = &log;
  struct Case {
    const char* size;  // --size, or null
    // Without --size the frame takes the size passed to Open; with it, the option wins.
    Size frame;
    const char* heard;  // the script's touch at design point (200, 150)
  };
  // The script point is the middle of the 400 x 300 design area and must land in the middle of the
  // frame. At 800 x 600 both axes double: 200 * 800 / 400 = 400 and 150 * 600 / 300 = 300.
  const Case cases[] = {
      {nullptr, Size(400, 300), "began 200 150"},
      {"800x600", Size(800, 600), "began 400 300"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"covenclash", "--headless",
                                     "--frames",   "1",
                                     "--data-dir", COVEN_TEST_OUTPUT_DIR "/desktophost"};
    if (c.size) argv.insert(argv.end(), {"--size", c.size});
    DesktopOptions options;
    std::string error;
    ASSERT_TRUE(DesktopOptions::Parse(static_cast<int>(argv.size()), argv.data(), &options, &error))
        << error;
    DesktopHost host(options);
    ASSERT_TRUE(host.Open(Size(400, 300), &error)) << error;
    ASSERT_TRUE(host.Launch(std::make_unique<InputApplication>(Size(400, 300))));
    EXPECT_EQ(Director::SharedInstance()->frame_size(), c.frame);
    // Drops whatever was logged during the launch, so that only the script's touch is compared.
    log.clear();
    host.ScriptTouchDown(200, 150);
    EXPECT_EQ(log, std::vector<std::string>({c.heard}));
    // Ends the touch before the host goes away. The line this logs is not checked.
    host.ScriptTouchUp(200, 150);
  }
  g_log = nullptr;
}

}  // namespace
}  // namespace engine
