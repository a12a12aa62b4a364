/*
 * Shows the showcase scene at 60 frames a second once launched. Entering the background stops the
 * animation and pauses the music, and returning undoes both, so the two handlers have to stay a
 * matching pair.
 */
#include "showcase/showcaseapplication.h"

#include "engine/audio/audioengine.h"
#include "engine/core/director.h"
#include "showcase/showcaselayer.h"

namespace engine {

bool ShowcaseApplication::ApplicationDidFinishLaunching() {
  Director* director = Director::SharedInstance();
  director->set_animation_interval(1.0 / 60);
  director->RunWithScene(ShowcaseLayer::scene());
  return true;
}

void ShowcaseApplication::ApplicationDidEnterBackground() {
  Director::SharedInstance()->StopAnimation();
  AudioEngine::SharedInstance()->PauseBackgroundMusic();
}

void ShowcaseApplication::ApplicationWillEnterForeground() {
  Director::SharedInstance()->StartAnimation();
  AudioEngine::SharedInstance()->ResumeBackgroundMusic();
}

}  // namespace engine
