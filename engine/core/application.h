#pragma once

namespace engine {

// The game's application object. Creating it makes it the shared application; the platform
// calls its hooks at launch and when the game goes to the background and comes back.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* SharedApplication();

  virtual bool ApplicationDidFinishLaunching() = 0;
  virtual void ApplicationDidEnterBackground() = 0;
  virtual void ApplicationWillEnterForeground() = 0;

  // What every host calls when the game goes to the background: a touch still held is
  // cancelled (its release will never reach the game), then ApplicationDidEnterBackground.
  void EnterBackground();
};

}  // namespace engine
