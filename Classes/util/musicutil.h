#pragma once

#include <string>

// Background music and sound effects through the engine's audio engine, with the player's two
// on/off choices (stored as "kMusicState" and "kEffectState").
class MusicUtil {
 public:
  // Loads both choices, each on by default.
  static void DoInit();
  // Stores both choices and flushes.
  static void SaveSettings();

  // Remembers the track; plays it (resolved to its full asset path) only while music is on and
  // replays are allowed.
  static void PlayBackgroundMusic(const std::string& name, bool loop);
  static void set_is_should_replay_music(bool flag) { is_should_replay_music_ = flag; }
  static bool is_should_replay_music() { return is_should_replay_music_; }
  // Off pauses the track; on resumes it when it is the remembered track, else starts the
  // remembered track once. Nothing happens when the choice does not change.
  static void set_is_background_music_on(bool flag);
  static bool is_background_music_on() { return is_bg_music_on_; }
  static void set_is_effect_music_on(bool flag) { is_effect_music_on_ = flag; }
  static bool is_effect_music_on() { return is_effect_music_on_; }
  static const std::string& bg_music_name() { return bg_music_name_; }

  static void PauseBackgroundMusic();
  static void StopBackgroundMusic();
  // These two act only while music is on.
  static void ResumeBackgroundMusic();
  static void RewindBackgroundMusic();
  // The application came back: the track resumes if music is on.
  static void EnterForeground();

  static void PlayEffectMusic(const std::string& name);
  static void PreloadEffect(const std::string& name);
  static void PreloadBackgroundMusic(const std::string& name);
  // Stops every sound for good (the application object is going away).
  static void End();

  // Back to the start values; runs with every reset of the engine's services.
  static void Reset();

  static constexpr size_t kMaxTrackName = 50;

 private:
  static bool is_bg_music_on_;
  static bool is_effect_music_on_;
  static bool is_should_replay_music_;
  static std::string bg_music_name_;
  // The track last handed to the audio engine and not stopped since (it may be paused); empty
  // for none.
  static std::string track_name_;
};
