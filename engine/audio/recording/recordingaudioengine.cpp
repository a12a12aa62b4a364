/*
 * Stands in for an audio backend by logging calls and keeping just enough state to answer queries;
 * it plays no sound. Preload and play calls first check that the file exists and report a missing
 * one, then are logged like the rest. Music has a playing and a paused flag, while effects have no
 * state beyond the id they are given. Tests or tools can read back what was requested, in call
 * order.
 */
#include "engine/audio/recording/recordingaudioengine.h"

#include <algorithm>

#include "engine/resource/fileutils.h"
#include "engine/resource/missingassets.h"

namespace engine {

// Appends one entry to the log. Calls without a path pass an empty one, and calls that concern no
// single effect pass id 0.
void RecordingAudioEngine::Add(const char* method, const std::string& path, bool loop,
                               unsigned id) {
  calls_.push_back(Call{method, path, loop, id});
}

void RecordingAudioEngine::CheckExists(const std::string& path) const {
  FileUtils* files = FileUtils::SharedInstance();
  // An empty path counts as relative, which also keeps path[0] from being read on it. An absolute
  // path is checked even when there are no search paths.
  bool relative = path.empty() || path[0] != '/';
  if (relative && files->search_paths().empty()) return;  // no asset root to check against
  if (!files->IsFileExist(path)) {
    // A missing file is only reported; the caller still logs the call and carries on as if the
    // sound were there.
    MissingAssets::Record(MissingAssets::Kind::kSound, path);
  }
}

void RecordingAudioEngine::PreloadBackgroundMusic(const std::string& path) {
  CheckExists(path);
  Add("PreloadBackgroundMusic", path, false, 0);
}

void RecordingAudioEngine::PlayBackgroundMusic(const std::string& path, bool loop) {
  CheckExists(path);
  Add("PlayBackgroundMusic", path, loop, 0);
  music_path_ = path;
  music_playing_ = true;
  // New music starts unpaused, even if the music before it was paused.
  music_paused_ = false;
}

void RecordingAudioEngine::StopBackgroundMusic(bool release_data) {
  // The entry has no field of its own for release_data, so it is stored in the loop field.
  Add("StopBackgroundMusic", std::string(), release_data, 0);
  music_path_.clear();
  music_playing_ = false;
  music_paused_ = false;
}

void RecordingAudioEngine::PauseBackgroundMusic() {
  Add("PauseBackgroundMusic", std::string(), false, 0);
  // Pausing with no music playing is logged but leaves the state alone.
  if (music_playing_) music_paused_ = true;
}

void RecordingAudioEngine::ResumeBackgroundMusic() {
  Add("ResumeBackgroundMusic", std::string(), false, 0);
  music_paused_ = false;
}

void RecordingAudioEngine::RewindBackgroundMusic() {
  Add("RewindBackgroundMusic", std::string(), false, 0);
}

bool RecordingAudioEngine::IsBackgroundMusicPlaying() const {
  // Paused music counts as not playing, though its path and playing flag are kept for a resume.
  return music_playing_ && !music_paused_;
}

void RecordingAudioEngine::set_background_music_volume(float volume) {
  // Values outside 0 to 1 are limited, so 1.5 is stored as 1. The log entry shows that the volume
  // was set, but not the value.
  music_volume_ = std::clamp(volume, 0.0f, 1.0f);
  Add("set_background_music_volume", std::string(), false, 0);
}

void RecordingAudioEngine::PreloadEffect(const std::string& path) {
  CheckExists(path);
  Add("PreloadEffect", path, false, 0);
}

void RecordingAudioEngine::UnloadEffect(const std::string& path) {
  Add("UnloadEffect", path, false, 0);
}

unsigned RecordingAudioEngine::PlayEffect(const std::string& path, bool loop) {
  CheckExists(path);
  // Each play takes the next id, even for the same path or a missing file, so the entries of two
  // plays can be told apart.
  unsigned id = next_effect_id_++;
  Add("PlayEffect", path, loop, id);
  return id;
}

// Calls on a single effect are logged with the id as given; it is not checked against earlier
// plays.
void RecordingAudioEngine::PauseEffect(unsigned id) {
  Add("PauseEffect", std::string(), false, id);
}
void RecordingAudioEngine::ResumeEffect(unsigned id) {
  Add("ResumeEffect", std::string(), false, id);
}
void RecordingAudioEngine::StopEffect(unsigned id) {
  Add("StopEffect", std::string(), false, id);
}
void RecordingAudioEngine::PauseAllEffects() {
  Add("PauseAllEffects", std::string(), false, 0);
}
void RecordingAudioEngine::ResumeAllEffects() {
  Add("ResumeAllEffects", std::string(), false, 0);
}
void RecordingAudioEngine::StopAllEffects() {
  Add("StopAllEffects", std::string(), false, 0);
}

void RecordingAudioEngine::set_effects_volume(float volume) {
  // Limited to 0 to 1 like the music volume, and kept apart from it.
  effects_volume_ = std::clamp(volume, 0.0f, 1.0f);
  Add("set_effects_volume", std::string(), false, 0);
}

// Builds the list from the log in play order. A path played twice appears twice; preloads are left
// out, and stopping an effect does not remove it.
std::vector<std::string> RecordingAudioEngine::played_effects() const {
  std::vector<std::string> paths;
  for (const Call& c : calls_) {
    if (c.method == "PlayEffect") paths.push_back(c.path);
  }
  return paths;
}

}  // namespace engine
