/*
 * Plays effects and music through the SDL audio engine and checks what it reports about them. The
 * fixture writes a silent five-second WAV into a folder of its own and creates the engine on SDL's
 * dummy driver. An effect is known by the id that PlayEffect returns, and ChannelOf tells whether
 * that id is still playing. Sounds that cannot be found are also noted in the process-wide list of
 * missing assets, which is cleared before and after each fixture test. The last test works without
 * the fixture, since it needs creation to fail.
 */
#include "engine/audio/sdl/sdlaudioengine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resource/fileutils.h"
#include "engine/resource/missingassets.h"

namespace engine {
namespace {

// Writes `seconds` of 8 kHz mono 8-bit silence as a WAV file.
void WriteWav(const std::string& path, int seconds) {
  // One sample is one byte, so this count is also the size of the data: 5 s give 40000 bytes.
  const uint32_t samples = 8000u * static_cast<uint32_t>(seconds);
  std::vector<uint8_t> bytes;
  // WAV numbers are little-endian, so the lowest byte goes first: 8000 (0x1f40) is written as 40
  // 1f.
  auto word = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // Copies exactly four characters, so each tag must have four; hence the space in "fmt ".
  auto text = [&](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
  text("RIFF");
  // The size counts all that follows it: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // chunk's header, then the samples.
  word(36 + samples, 4);
  text("WAVE");
  text("fmt ");
  word(16, 4);
  word(1, 2);     // PCM
  word(1, 2);     // mono
  word(8000, 4);  // rate
  word(8000, 4);  // bytes per second
  word(1, 2);     // block
  word(8, 2);     // bits
  text("data");
  word(samples, 4);
  // Samples of 8 bits are unsigned in WAV, so silence is the middle value 128 and not 0.
  bytes.insert(bytes.end(), samples, 128);
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// SDL's dummy audio driver plays into nothing, so the mixer runs without a sound card.
class SdlAudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests as parallel processes, and one rewriting the
    // sound another is loading would make it look broken.
    dir_ = std::string(COVEN_TEST_OUTPUT_DIR) + "/audio/" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir_);
    WriteWav(dir_ + "/hum.wav", 5);
    FileUtils::SharedInstance()->set_asset_root(dir_);
    MissingAssets::Clear();
    // SDL looks at this variable when it opens the audio, so it has to be set before the engine is
    // created.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    audio_ = SdlAudioEngine::Create(&error);
    ASSERT_NE(audio_, nullptr) << error;
  }
  // Runs even when SetUp failed, in which case there is no engine and the reset does nothing. The
  // driver, asset root and missing list are shared by the process, so all three are put back for
  // later tests.
  void TearDown() override {
    audio_.reset();
    unsetenv("SDL_AUDIODRIVER");
    FileUtils::SharedInstance()->Reset();
    MissingAssets::Clear();
  }

  std::string dir_;
  std::unique_ptr<SdlAudioEngine> audio_;
};

// Twenty sounds at once need more than 16 channels, and none may be refused or cut off an earlier
// one. An id that no longer plays has channel -1, whether it was stopped alone, with all the
// others, or by unloading its file.
TEST_F(SdlAudioEngineTest, EffectsGetTheirOwnChannelsAndStopApart) {
  std::vector<unsigned> ids;
  for (int i = 0; i < 20; ++i) ids.push_back(audio_->PlayEffect("hum.wav"));  // past 16 channels
  for (unsigned id : ids) {
    ASSERT_NE(id, 0u);
    EXPECT_GE(audio_->ChannelOf(id), 0) << id;
  }
  EXPECT_NE(ids[0], ids[1]);
  audio_->StopEffect(ids[0]);
  EXPECT_EQ(audio_->ChannelOf(ids[0]), -1);
  EXPECT_GE(audio_->ChannelOf(ids[1]), 0);
  audio_->StopAllEffects();
  EXPECT_EQ(audio_->ChannelOf(ids[1]), -1);
  // A stopped id stays stopped even when its channel plays something new.
  const unsigned next = audio_->PlayEffect("hum.wav");
  EXPECT_GE(audio_->ChannelOf(next), 0);
  EXPECT_EQ(audio_->ChannelOf(ids[0]), -1);
  audio_->UnloadEffect("hum.wav");
  EXPECT_EQ(audio_->ChannelOf(next), -1);
}

TEST_F(SdlAudioEngineTest, BackgroundMusicPausesResumesAndStops) {
  audio_->PlayBackgroundMusic("hum.wav", true);
  EXPECT_TRUE(audio_->IsBackgroundMusicPlaying());
  audio_->PauseBackgroundMusic();
  EXPECT_FALSE(audio_->IsBackgroundMusicPlaying());
  audio_->ResumeBackgroundMusic();
  EXPECT_TRUE(audio_->IsBackgroundMusicPlaying());
  audio_->RewindBackgroundMusic();
  EXPECT_TRUE(audio_->IsBackgroundMusicPlaying());
  audio_->StopBackgroundMusic(true);
  EXPECT_FALSE(audio_->IsBackgroundMusicPlaying());
  // A volume above the range is limited to 1.
  audio_->set_background_music_volume(2.0f);
  EXPECT_FLOAT_EQ(audio_->background_music_volume(), 1.0f);
  EXPECT_TRUE(MissingAssets::empty());
}

// Id 0 means that nothing was started. A broken file gives the same result as an absent one, but
// it does exist, so it must not be listed as missing.
TEST_F(SdlAudioEngineTest, MissingAndBrokenSoundsPlayNothing) {
  std::ofstream(dir_ + "/broken.ogg") << "not a sound";
  audio_->PlayBackgroundMusic("music/none.mp3", true);
  EXPECT_FALSE(audio_->IsBackgroundMusicPlaying());
  EXPECT_EQ(audio_->PlayEffect("sound/none.ogg"), 0u);
  EXPECT_EQ(audio_->PlayEffect("broken.ogg"), 0u);
  audio_->PlayBackgroundMusic("broken.ogg", false);
  EXPECT_FALSE(audio_->IsBackgroundMusicPlaying());
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kSound, "music/none.mp3"));
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kSound, "sound/none.ogg"));
  EXPECT_FALSE(MissingAssets::Contains(MissingAssets::Kind::kSound, "broken.ogg"));
}

// The first file with the extension under the generated asset root, as an asset name; "" if none.
std::string FindSound(const std::string& root, const std::string& extension) {
  // With an error code, a root that does not exist ends the loop at once instead of throwing, and
  // the result is "".
  std::error_code failed;
  for (std::filesystem::recursive_directory_iterator it(root, failed), end; !failed && it != end;
       it.increment(failed)) {
    const std::string relative = std::filesystem::relative(it->path(), root).string();
    // Skips paths whose first character is a dot, such as those in a hidden folder directly under
    // the root.
    if (relative[0] != '.' && it->path().extension() == extension) return relative;
  }
  return std::string();
}

TEST_F(SdlAudioEngineTest, DecodesOggVorbisAndMp3) {
  const std::string root = COVEN_RESOURCES_DIR;
  const std::string ogg = FindSound(root, ".ogg");
  const std::string mp3 = FindSound(root, ".mp3");
  // The sounds are generated separately, so a tree without them skips the test instead of failing
  // it.
  if (ogg.empty() || mp3.empty()) GTEST_SKIP() << "no generated sounds under " << root;
  // The names found are relative to this root and not to the fixture's folder; TearDown resets it.
  FileUtils::SharedInstance()->set_asset_root(root);
  for (const std::string& sound : {ogg, mp3}) {
    SCOPED_TRACE(sound);
    audio_->PlayBackgroundMusic(sound, false);
    EXPECT_TRUE(audio_->IsBackgroundMusicPlaying());
    EXPECT_NE(audio_->PlayEffect(sound), 0u);
  }
  EXPECT_TRUE(MissingAssets::empty()) << MissingAssets::Describe();
}

TEST(SdlAudioEngineNoDeviceTest, NoDeviceGivesNoEngineAndAReason) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_EQ(SdlAudioEngine::Create(&error), nullptr);
  EXPECT_NE(error.find("no audio"), std::string::npos) << error;
  // Left in place, the bad driver name would make later audio tests in this process fail.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
