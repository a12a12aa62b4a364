/*
 * Plays one music track and many overlapping effects through SDL_mixer, loading a file on first
 * use and caching the result under its asset path. Create opens the device and the destructor
 * takes it down again, with mix_flags_ telling it whether there is anything to undo. Music calls
 * work on the mixer's single music stream and the path kept in music_path_. Effect calls hand out
 * ids, and channel_ids_ leads from an id back to its mixer channel.
 */
#include "engine/audio/sdl/sdlaudioengine.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/missingassets.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMoreChannels = 8;

// Clamps to 0..1 and rounds onto SDL_mixer's integer scale, which ends at 128: 0.5 gives 64 and
// 1.7 gives 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Sends the process's stderr to /dev/null while it lives. The sound libraries below SDL print
// a screenful of their own when there is no sound card; SDL's error text says it in one line.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    // The duplicate is the only way back to the real stderr, so without it nothing is redirected.
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    // Flushed while /dev/null is still in place, so that leftover library output does not surface
    // after the restore.
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<SdlAudioEngine> SdlAudioEngine::Create(std::string* error) {
  std::unique_ptr<SdlAudioEngine> engine(new SdlAudioEngine());
  bool opened = false;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      *error = std::string("no audio: ") + SDL_GetError();
      engine->mix_flags_ = -1;  // nothing for the destructor to close
      return nullptr;
    }
    engine->mix_flags_ = Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    opened = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!opened) {
    *error = std::string("no audio device: ") + Mix_GetError();
    // The destructor does nothing at -1, so the mixer and the audio subsystem are shut down here
    // by hand.
    if (engine->mix_flags_) Mix_Quit();
    engine->mix_flags_ = -1;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Mix_Init returns the decoders it really has. A missing one is only a warning, and the engine
  // still starts.
  if ((engine->mix_flags_ & (MIX_INIT_OGG | MIX_INIT_MP3)) != (MIX_INIT_OGG | MIX_INIT_MP3)) {
    Log(LogPriority::kWarn, "SdlAudioEngine: Ogg Vorbis or MP3 decoding is missing: %s",
        Mix_GetError());
  }
  // Sized by what the mixer really allocated. 0 marks a channel that has played no effect yet,
  // which is why ids start at 1.
  engine->channel_ids_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
  return engine;
}

SdlAudioEngine::~SdlAudioEngine() {
  // Only a failed Create leaves -1. A value of 0 means the device is open without those decoders,
  // and it still has to be closed.
  if (mix_flags_ < 0) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& entry : music_) {
    if (entry.second) Mix_FreeMusic(entry.second);
  }
  for (auto& entry : chunks_) {
    if (entry.second) Mix_FreeChunk(entry.second);
  }
  Mix_CloseAudio();
  if (mix_flags_) Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioEngine::Resolve(const std::string& path) const {
  FileUtils* files = FileUtils::SharedInstance();
  if (path.empty() || !files->IsFileExist(path)) {
    MissingAssets::Record(MissingAssets::Kind::kSound, path);
    return std::string();
  }
  return files->FullPathForFilename(path);
}

// Only successful loads are cached. A file that cannot be decoded is tried again on each call, but
// failed_ lets its error be logged just once.
Mix_Music* SdlAudioEngine::MusicFor(const std::string& path) {
  auto found = music_.find(path);
  if (found != music_.end()) return found->second;
  std::string full_path = Resolve(path);
  if (full_path.empty()) return nullptr;
  Mix_Music* music = Mix_LoadMUS(full_path.c_str());
  if (!music) {
    if (failed_.insert(path).second) {
      Log(LogPriority::kError, "SdlAudioEngine: cannot play %s: %s", path.c_str(), Mix_GetError());
    }
    return nullptr;
  }
  music_[path] = music;
  return music;
}

Mix_Chunk* SdlAudioEngine::ChunkFor(const std::string& path) {
  auto found = chunks_.find(path);
  if (found != chunks_.end()) return found->second;
  std::string full_path = Resolve(path);
  if (full_path.empty()) return nullptr;
  // The file is opened and closed here: SDL_mixer leaks it when it cannot decode it.
  SDL_RWops* file = SDL_RWFromFile(full_path.c_str(), "rb");
  // The 0 leaves closing the file to the caller. The chunk holds its own decoded samples, so the
  // file is not needed afterwards.
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  if (!chunk) {
    if (failed_.insert(path).second) {
      Log(LogPriority::kError, "SdlAudioEngine: cannot play %s: %s", path.c_str(), Mix_GetError());
    }
    return nullptr;
  }
  chunks_[path] = chunk;
  return chunk;
}

void SdlAudioEngine::PreloadBackgroundMusic(const std::string& path) {
  MusicFor(path);
}

void SdlAudioEngine::PlayBackgroundMusic(const std::string& path, bool loop) {
  Mix_Music* music = MusicFor(path);
  if (!music) return;
  Mix_VolumeMusic(MixVolume(music_volume_));
  // For music, -1 repeats forever and 1 plays the track once.
  if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
    Log(LogPriority::kError, "SdlAudioEngine: cannot start %s: %s", path.c_str(), Mix_GetError());
    return;
  }
  // Remembered only after a successful start; RewindBackgroundMusic and StopBackgroundMusic rely
  // on both naming the current track.
  music_path_ = path;
  music_loop_ = loop;
}

void SdlAudioEngine::StopBackgroundMusic(bool release_data) {
  Mix_HaltMusic();
  // Frees just the current track, after it has been halted; other preloaded tracks stay cached.
  if (release_data && !music_path_.empty()) {
    auto found = music_.find(music_path_);
    if (found != music_.end()) {
      if (found->second) Mix_FreeMusic(found->second);
      music_.erase(found);
    }
  }
  music_path_.clear();
}

void SdlAudioEngine::PauseBackgroundMusic() {
  Mix_PauseMusic();
}

void SdlAudioEngine::ResumeBackgroundMusic() {
  Mix_ResumeMusic();
}

// Starts the track over in its original loop mode. This also revives a track that has ended by
// itself, since music_path_ stays set until a stop.
void SdlAudioEngine::RewindBackgroundMusic() {
  if (music_path_.empty()) return;
  Mix_Music* music = MusicFor(music_path_);
  if (music) Mix_PlayMusic(music, music_loop_ ? -1 : 1);
}

bool SdlAudioEngine::IsBackgroundMusicPlaying() const {
  // Mix_PlayingMusic stays nonzero while the music is paused, hence the separate check.
  return !music_path_.empty() && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioEngine::set_background_music_volume(float volume) {
  music_volume_ = std::clamp(volume, 0.0f, 1.0f);
  Mix_VolumeMusic(MixVolume(music_volume_));
}

void SdlAudioEngine::PreloadEffect(const std::string& path) {
  ChunkFor(path);
}

void SdlAudioEngine::UnloadEffect(const std::string& path) {
  auto found = chunks_.find(path);
  if (found == chunks_.end()) return;
  // SDL_mixer halts every channel still playing the chunk before freeing it.
  if (found->second) Mix_FreeChunk(found->second);
  chunks_.erase(found);
}

unsigned SdlAudioEngine::PlayEffect(const std::string& path, bool loop) {
  Mix_Chunk* chunk = ChunkFor(path);
  if (!chunk) return 0;
  Mix_VolumeChunk(chunk, MixVolume(effects_volume_));
  // For effects the count means extra repeats, so 0 plays the chunk once, unlike the 1 used for
  // music.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: open a few more.
    int count = Mix_AllocateChannels(static_cast<int>(channel_ids_.size()) + kMoreChannels);
    // With 16 channels busy the table grows to 24 and the next effect lands on channel 16. Running
    // effects keep their slots.
    channel_ids_.resize(static_cast<size_t>(count), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || static_cast<size_t>(channel) >= channel_ids_.size()) {
    Log(LogPriority::kWarn, "SdlAudioEngine: no channel for %s: %s", path.c_str(), Mix_GetError());
    return 0;
  }
  unsigned id = next_effect_id_++;
  // Overwrites the id of the effect that ended on this channel, so the older id no longer finds
  // it.
  channel_ids_[static_cast<size_t>(channel)] = id;
  return id;
}

int SdlAudioEngine::ChannelOf(unsigned id) const {
  // 0 is also the mark of an unused slot and would otherwise match one.
  if (id == 0) return -1;
  for (size_t channel = 0; channel < channel_ids_.size(); ++channel) {
    if (channel_ids_[channel] == id) {
      // A slot keeps its id after the effect ends, so the mixer decides whether it is still alive.
      // Paused channels count as playing, which lets ResumeEffect find them.
      return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
    }
  }
  return -1;
}

void SdlAudioEngine::PauseEffect(unsigned id) {
  int channel = ChannelOf(id);
  if (channel >= 0) Mix_Pause(channel);
}

void SdlAudioEngine::ResumeEffect(unsigned id) {
  int channel = ChannelOf(id);
  if (channel >= 0) Mix_Resume(channel);
}

void SdlAudioEngine::StopEffect(unsigned id) {
  int channel = ChannelOf(id);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioEngine::PauseAllEffects() {
  // -1 means every effect channel; music has no channel and plays on.
  Mix_Pause(-1);
}

void SdlAudioEngine::ResumeAllEffects() {
  Mix_Resume(-1);
}

void SdlAudioEngine::StopAllEffects() {
  Mix_HaltChannel(-1);
}

void SdlAudioEngine::set_effects_volume(float volume) {
  effects_volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Volume belongs to the chunk, so this also reaches effects already playing. Chunks loaded later
  // get theirs in PlayEffect.
  for (auto& entry : chunks_) {
    if (entry.second) Mix_VolumeChunk(entry.second, MixVolume(effects_volume_));
  }
}

}  // namespace engine
