#include "engine/audio/audioengine.h"

#include "engine/audio/recording/recordingaudioengine.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& Shared() {
  static std::unique_ptr<AudioEngine> engine;
  return engine;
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
