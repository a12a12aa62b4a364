#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"


// The game's one application object, made by the desktop program and by the JNI library.
class GameApplication : public engine::Application {
 public:
  // The game is designed for an 800 by 480 landscape screen (the screen metrics scale it).
  GameApplication();
  // Stops the audio.
  ~GameApplication() override;

  // Reads the configuration (refusing to start on a missing or damaged file), sets the frame
  // interval to 1/60 s and runs the first scene, or the developer's --start target.
  bool ApplicationDidFinishLaunching() override;
  // Posts "kPause", stops the frame loop and pauses the music.
  void ApplicationDidEnterBackground() override;
  // Restarts the frame loop; the music resumes as the player's choice allows.
  void ApplicationWillEnterForeground() override;
  // The last battle's level, difficulty, witch, result, both HPs and time, once one ran.
  void AppendReport(std::vector<std::pair<std::string, std::string>>* lines) const override;
};
