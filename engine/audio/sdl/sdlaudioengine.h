#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audioengine.h"

namespace engine {

// Sound through SDL_mixer: Ogg Vorbis and MP3 (and WAV). One background track at a time,
// effects on free mixer channels (more channels are opened when all are busy). Paths are asset
// names resolved through FileUtils; a sound that is not there goes into MissingAssets.
class SdlAudioEngine : public AudioEngine {
 public:
  // Opens the audio device; null with the reason in `error` when there is none.
  static std::unique_ptr<SdlAudioEngine> Create(std::string* error);
  ~SdlAudioEngine() override;
  SdlAudioEngine(const SdlAudioEngine&) = delete;
  SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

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

  // The mixer channel an effect id plays on, or -1 once it has finished or was stopped.
  int ChannelOf(unsigned id) const;

 private:
  SdlAudioEngine() = default;
  // Full path of an existing sound, or "" (recorded as missing).
  std::string Resolve(const std::string& path) const;
  Mix_Music* MusicFor(const std::string& path);
  Mix_Chunk* ChunkFor(const std::string& path);

  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> failed_;  // files that exist but could not be decoded, reported once
  std::string music_path_;
  bool music_loop_ = false;
  // channel_ids_[channel]: the id of the effect started last on that channel.
  std::vector<unsigned> channel_ids_;
  unsigned next_effect_id_ = 1;
  float music_volume_ = 1;
  float effects_volume_ = 1;
  int mix_flags_ = 0;
};

}  // namespace engine
