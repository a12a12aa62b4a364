/*
 * Keeps the player's music choices and the wanted track in static state and turns requests into
 * calls on the shared audio engine. Two names carry the logic: bg_music_name_ is the track last
 * asked for, even while music is off, and track_name_ is the one last given to the engine and not
 * stopped since. Comparing them when music is switched on decides between resuming and starting.
 * DoInit reads the stored choices, and later changes reach the store only when SaveSettings runs.
 */
#include "util/musicutil.h"

#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/audio/audioengine.h"
#include "engine/core/services.h"
#include "engine/resource/fileutils.h"

namespace {

engine::AudioEngine* Audio() {
  return engine::AudioEngine::SharedInstance();
}

std::string FullPath(const std::string& name) {
  return engine::FileUtils::SharedInstance()->FullPathForFilename(name);
}

const engine::Services::ResetRegistration kReset(&MusicUtil::Reset);

}  // namespace

bool MusicUtil::is_bg_music_on_ = true;
bool MusicUtil::is_effect_music_on_ = true;
bool MusicUtil::is_should_replay_music_ = true;
std::string MusicUtil::bg_music_name_;
std::string MusicUtil::track_name_;

void MusicUtil::DoInit() {
  // The fields are set directly, so loading a choice neither pauses nor starts a track.
  is_bg_music_on_ = ReaderWriter::LoadBooleanFromXML(datamanager::kMusicStateKey, true);
  is_effect_music_on_ = ReaderWriter::LoadBooleanFromXML(datamanager::kEffectStateKey, true);
}

void MusicUtil::SaveSettings() {
  ReaderWriter::SaveBooleanToXML(datamanager::kMusicStateKey, is_bg_music_on_);
  ReaderWriter::SaveBooleanToXML(datamanager::kEffectStateKey, is_effect_music_on_);
  ReaderWriter::Flush();
}

void MusicUtil::PlayBackgroundMusic(const std::string& name, bool loop) {
  // The name is remembered before the test, so a request made while music is off is not lost:
  // set_is_background_music_on can start it later. On the early return track_name_ keeps its old
  // value.
  bg_music_name_ = name.substr(0, kMaxTrackName);
  if (!is_bg_music_on_ || !is_should_replay_music_) return;
  Audio()->PlayBackgroundMusic(FullPath(name), loop);
  track_name_ = bg_music_name_;
}

void MusicUtil::set_is_background_music_on(bool flag) {
  if (flag == is_bg_music_on_) return;
  is_bg_music_on_ = flag;
  if (!flag) {
    Audio()->PauseBackgroundMusic();
  } else if (!track_name_.empty() && track_name_ == bg_music_name_) {
    Audio()->ResumeBackgroundMusic();
  } else if (!bg_music_name_.empty()) {
    // A track asked for while music was off takes the place of the paused one.
    Audio()->PlayBackgroundMusic(FullPath(bg_music_name_), false);
    track_name_ = bg_music_name_;
  }
}

void MusicUtil::PauseBackgroundMusic() {
  Audio()->PauseBackgroundMusic();
}

void MusicUtil::StopBackgroundMusic() {
  Audio()->StopBackgroundMusic();
  // Only track_name_ is cleared. Because bg_music_name_ stays, switching music off and on
  // afterwards starts the track anew; with both names still equal it would try to resume a stopped
  // one.
  track_name_.clear();
}

void MusicUtil::ResumeBackgroundMusic() {
  if (is_bg_music_on_) Audio()->ResumeBackgroundMusic();
}

void MusicUtil::RewindBackgroundMusic() {
  if (is_bg_music_on_) Audio()->RewindBackgroundMusic();
}

void MusicUtil::EnterForeground() {
  ResumeBackgroundMusic();
}

void MusicUtil::PlayEffectMusic(const std::string& name) {
  if (is_effect_music_on_) Audio()->PlayEffect(FullPath(name));
}

void MusicUtil::PreloadEffect(const std::string& name) {
  Audio()->PreloadEffect(FullPath(name));
}

void MusicUtil::PreloadBackgroundMusic(const std::string& name) {
  Audio()->PreloadBackgroundMusic(FullPath(name));
}

void MusicUtil::End() {
  Audio()->StopAllEffects();
  Audio()->StopBackgroundMusic(true);
  track_name_.clear();
}

void MusicUtil::Reset() {
  is_bg_music_on_ = true;
  is_effect_music_on_ = true;
  is_should_replay_music_ = true;
  bg_music_name_.clear();
  track_name_.clear();
}
