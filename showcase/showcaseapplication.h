#pragma once

#include "engine/core/application.h"

namespace engine {

// An application whose only screen is the showcase scene: what the desktop and JNI hosts run
// before the game itself is there, and what the rendering tests draw.
class ShowcaseApplication : public Application {
 public:
  // The showcase is laid out on an 800x480 screen.
  ShowcaseApplication() : Application(Size(800, 480)) {}

  bool ApplicationDidFinishLaunching() override;
  void ApplicationDidEnterBackground() override;
  void ApplicationWillEnterForeground() override;
};

}  // namespace engine
