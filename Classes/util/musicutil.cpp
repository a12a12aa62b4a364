#include "util/musicutil.h"

#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/audio/audioengine.h"
#include "engine/resource/fileutils.h"

namespace {

engine::AudioEngine* Audio() {
  return engine::AudioEngine::SharedInstance();
}

std::string FullPath(const std::string& name) {
  return engine::FileUtils::SharedInstance()->FullPathForFilename(name);
}

}  // namespace

bool MusicUtil::is_bg_music_on_ = true;
bool MusicUtil::is_effect_music_on_ = true;
bool MusicUtil::is_should_replay_music_ = true;
std::string MusicUtil::bg_music_name_;
bool MusicUtil::has_track_ = false;

void MusicUtil::DoInit() {
  is_bg_music_on_ = ReaderWriter::LoadBooleanFromXML(datamanager::kMusicStateKey, true);
  is_effect_music_on_ = ReaderWriter::LoadBooleanFromXML(datamanager::kEffectStateKey, true);
}

void MusicUtil::SaveSettings() {
  ReaderWriter::SaveBooleanToXML(datamanager::kMusicStateKey, is_bg_music_on_);
  ReaderWriter::SaveBooleanToXML(datamanager::kEffectStateKey, is_effect_music_on_);
  ReaderWriter::Flush();
}

void MusicUtil::PlayBackgroundMusic(const std::string& name, bool loop) {
  bg_music_name_ = name.substr(0, kMaxTrackName);
  if (!is_bg_music_on_ || !is_should_replay_music_) return;
  Audio()->PlayBackgroundMusic(FullPath(name), loop);
  has_track_ = true;
}

void MusicUtil::set_is_background_music_on(bool flag) {
  if (flag == is_bg_music_on_) return;
  is_bg_music_on_ = flag;
  if (!flag) {
    Audio()->PauseBackgroundMusic();
  } else if (has_track_) {
    Audio()->ResumeBackgroundMusic();
  } else if (!bg_music_name_.empty()) {
    Audio()->PlayBackgroundMusic(FullPath(bg_music_name_), false);
    has_track_ = true;
  }
}

void MusicUtil::PauseBackgroundMusic() {
  Audio()->PauseBackgroundMusic();
}

void MusicUtil::StopBackgroundMusic() {
  Audio()->StopBackgroundMusic();
  has_track_ = false;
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
  has_track_ = false;
}

void MusicUtil::Reset() {
  is_bg_music_on_ = true;
  is_effect_music_on_ = true;
  is_should_replay_music_ = true;
  bg_music_name_.clear();
  has_track_ = false;
}
