#include "engine/audio/audioengine.h"

#include "engine/audio/recording/recordingaudioengine.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& Shared() {
  // Never destroyed: a backend is not torn down behind the game's back while the process exits.
  static auto* engine = new std::unique_ptr<AudioEngine>();
  return *engine;
}
}  // namespace

AudioEngine* AudioEngine::SharedInstance() {
  if (!Shared()) Shared().reset(new RecordingAudioEngine());
  return Shared().get();
}

void AudioEngine::SetSharedInstance(std::unique_ptr<AudioEngine> engine) {
  Shared() = std::move(engine);
}

}  // namespace engine
