#pragma once

#include <string>
#include <utility>
#include <vector>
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

  // What a host's developer options ask of the game (the desktop program's --start and
  // --autoplay); the host hands them over before the launch and knows nothing of their meaning.
  struct DeveloperOptions {
    std::string start;  // a screen to open instead of the first one; empty for the first one
    bool autoplay = false;
  };
  void set_developer_options(const DeveloperOptions& options) { developer_options_ = options; }
  const DeveloperOptions& developer_options() const { return developer_options_; }

  // Lines key=value the game adds to a host's run report (after the host's own).
  virtual void AppendReport(std::vector<std::pair<std::string, std::string>>* lines) const {
    (void)lines;
  }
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
  DeveloperOptions developer_options_;
  bool random_seeded_by_host_ = false;
  Size design_size_;
};

}  // namespace engine
