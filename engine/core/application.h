#pragma once

#include "engine/base/size.h"

namespace engine {

// The game's application object. Creating it makes it the shared application; the platform
// calls its hooks at launch and when the game goes to the background and comes back.
class Application {
 public:
  // The design size is the screen the application lays itself out on; the desktop host opens
  // a frame of that size unless told otherwise and reads script points in it.
  explicit Application(const Size& design_size);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* SharedApplication();

  const Size& design_size() const { return design_size_; }

  virtual bool ApplicationDidFinishLaunching() = 0;
  virtual void ApplicationDidEnterBackground() = 0;
  virtual void ApplicationWillEnterForeground() = 0;

  // What every host calls when the game goes to the background: a touch still held is
  // cancelled (its release will never reach the game), then ApplicationDidEnterBackground.
  void EnterBackground();

  // Set by a host that seeded the random generator itself (a reproducible run asked for on its
  // command line); the game then keeps that seed instead of seeding from the clock.
  bool random_seeded_by_host() const { return random_seeded_by_host_; }
  void set_random_seeded_by_host(bool seeded) { random_seeded_by_host_ = seeded; }

 private:
  bool random_seeded_by_host_ = false;
  Size design_size_;
};

}  // namespace engine
