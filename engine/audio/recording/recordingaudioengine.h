#pragma once

#include <string>
#include <vector>

#include "engine/audio/audioengine.h"

namespace engine {

// Plays nothing and remembers every call, for tests and headless runs. It keeps the state a real
// backend would (music playing or paused, volumes) and records a sound whose file is missing
// under the asset root in MissingAssets.
class RecordingAudioEngine : public AudioEngine {
 public:
  struct Call {
    std::string method;  // the method name, e.g. "PlayEffect"
    std::string path;    // empty for calls without one
    bool loop;
    unsigned id;  // the effect id for effect calls, else 0
  };

  using AudioEngine::PlayBackgroundMusic;
  using AudioEngine::PlayEffect;
  using AudioEngine::StopBackgroundMusic;

  void PreloadBackgroundMusic(const std::string& path) override;
  void PlayBackgroundMusic(const std::string& path, bool loop) override;
  void StopBackgroundMusic(bool release_data) override;
  void PauseBackgroundMusic() override;
  void ResumeBackgroundMusic() override;
  void RewindBackgroundMusic() override;
  bool IsBackgroundMusicPlaying() const override;
  float background_music_volume() const override { return music_volume_; }
  void set_background_music_volume(float volume) override;

  void PreloadEffect(const std::string& path) override;
  void UnloadEffect(const std::string& path) override;
  unsigned PlayEffect(const std::string& path, bool loop) override;
  void PauseEffect(unsigned id) override;
  void ResumeEffect(unsigned id) override;
  void StopEffect(unsigned id) override;
  void PauseAllEffects() override;
  void ResumeAllEffects() override;
  void StopAllEffects() override;
  float effects_volume() const override { return effects_volume_; }
  void set_effects_volume(float volume) override;

  const std::vector<Call>& calls() const { return calls_; }
  // The paths of every PlayEffect, in order.
  std::vector<std::string> played_effects() const;
  // The current background music ("" when none was started or it was stopped).
  const std::string& music_path() const { return music_path_; }
  bool music_paused() const { return music_paused_; }
  void ClearCalls() { calls_.clear(); }

 private:
  void Add(const char* method, const std::string& path, bool loop, unsigned id);
  void CheckExists(const std::string& path) const;

  std::vector<Call> calls_;
  std::string music_path_;
  bool music_playing_ = false;
  bool music_paused_ = false;
  float music_volume_ = 1;
  float effects_volume_ = 1;
  unsigned next_effect_id_ = 1;
};

}  // namespace engine
