#pragma once

#include <memory>
#include <string>

namespace engine {

// Background music and sound effects. The shared instance is a RecordingAudioEngine until a
// platform sets a real backend.
class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  static AudioEngine* SharedInstance();
  // Takes ownership of the backend; null restores a fresh recording engine.
  static void SetSharedInstance(std::unique_ptr<AudioEngine> engine);

  virtual void PreloadBackgroundMusic(const std::string& path) = 0;
  virtual void PlayBackgroundMusic(const std::string& path, bool loop) = 0;
  virtual void StopBackgroundMusic(bool release_data) = 0;
  virtual void PauseBackgroundMusic() = 0;
  virtual void ResumeBackgroundMusic() = 0;
  virtual void RewindBackgroundMusic() = 0;
  virtual bool IsBackgroundMusicPlaying() const = 0;
  virtual float background_music_volume() const = 0;
  virtual void set_background_music_volume(float volume) = 0;

  virtual void PreloadEffect(const std::string& path) = 0;
  virtual void UnloadEffect(const std::string& path) = 0;
  // Returns an id for StopEffect and friends; 0 when the effect could not play.
  virtual unsigned PlayEffect(const std::string& path, bool loop) = 0;
  virtual void PauseEffect(unsigned id) = 0;
  virtual void ResumeEffect(unsigned id) = 0;
  virtual void StopEffect(unsigned id) = 0;
  virtual void PauseAllEffects() = 0;
  virtual void ResumeAllEffects() = 0;
  virtual void StopAllEffects() = 0;
  virtual float effects_volume() const = 0;
  virtual void set_effects_volume(float volume) = 0;

  // Convenience forms with the usual defaults.
  void PlayBackgroundMusic(const std::string& path) { PlayBackgroundMusic(path, false); }
  void StopBackgroundMusic() { StopBackgroundMusic(false); }
  unsigned PlayEffect(const std::string& path) { return PlayEffect(path, false); }
};

}  // namespace engine
