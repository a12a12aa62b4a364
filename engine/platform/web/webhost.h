#pragma once

#include <memory>
#include <string>

#include "engine/platform/desktop/desktophost.h"

namespace engine {

// The game in a browser page. The desktop host opens the canvas (as its window), the audio and
// the files and turns the browser's input into the game's; this host replaces only its loop: the
// browser calls Tick once per animation frame. Stored settings go to the data folder, which the
// page mirrors into the browser's storage after every save.
class WebHost {
 public:
  // Where the page mounts the folder it keeps in the browser's storage.
  static constexpr char kDataFolder[] = "/data";

  explicit WebHost(ApplicationFactory make_application);
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Opens the canvas and the audio and launches the game; false (said on the console) when the
  // game cannot start.
  bool Start();
  // One frame: the input that arrived since the last one, then the game's frame.
  void Tick();
  // The browser's back gesture: the game's back key.
  void Back();

 private:
  // The game has ended (its own exit): the loop stops and the page says so.
  void Stop();

  ApplicationFactory make_application_;
  std::unique_ptr<DesktopHost> desktop_;
  double last_time_ = 0.0;
  bool first_frame_drawn_ = false;
  bool running_ = false;
};

// Starts the game in the page and returns; the browser runs the frames from then on.
int RunWebHost(const ApplicationFactory& make_application);

}  // namespace engine
