#pragma once

#include <string>
#include <utility>
#include <vector>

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
};

}  // namespace engine
