/*
 * Checks which calls MusicUtil passes on to the audio engine as its switches change. The fixture
 * builds a headless harness whose recording engine notes what reaches it, and Calls() shortens
 * those notes to strings that tests compare as whole lists, so an extra or reordered call fails.
 * The last test flips the switches through the JNI entry point.
 */
#include "util/musicutil.h"

#include <gtest/gtest.h>

#include "data/readerwriter.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/fileutils.h"
#include "util/jniutil/jniutil.h"

namespace {

class MusicUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::HeadlessHarness::Options options;
    options.asset_root = COVEN_RESOURCES_DIR;
    harness_ = std::make_unique<engine::HeadlessHarness>(options);
    MusicUtil::DoInit();
  }

  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& call : harness_->audio()->calls()) {
      std::string line = call.method;
      // Keeps the file name alone, so the lists don't depend on the asset root. Without a slash,
      // npos + 1 wraps to 0 and the whole path stays.
      if (!call.path.empty()) line += " " + call.path.substr(call.path.rfind('/') + 1);
      if (call.method == "PlayBackgroundMusic") line += call.loop ? " loop" : " once";
      calls.push_back(line);
    }
    return calls;
  }

  std::unique_ptr<engine::HeadlessHarness> harness_;
};

using Lines = std::vector<std::string>;

// A request made while off reaches bg_music_name() but not the engine. Switching on then plays
// that name without its loop flag: true was asked for, "once" is recorded.
TEST_F(MusicUtilTest, MusicOffOnlyRemembersTheTrackAndOnStartsItOnce) {
  MusicUtil::set_is_background_music_on(false);
  MusicUtil::PlayBackgroundMusic("music/maintheme.ogg", true);
  EXPECT_EQ(MusicUtil::bg_music_name(), "music/maintheme.ogg");
  EXPECT_EQ(Calls(), (Lines{"PauseBackgroundMusic"}));
  MusicUtil::set_is_background_music_on(true);
  MusicUtil::set_is_background_music_on(true);  // no change: nothing happens
  EXPECT_EQ(Calls(), (Lines{"PauseBackgroundMusic", "PlayBackgroundMusic maintheme.ogg once"}));
}

TEST_F(MusicUtilTest, ATrackAskedForWhileOffReplacesThePausedOne) {
  MusicUtil::PlayBackgroundMusic("music/maintheme.ogg", true);
  MusicUtil::set_is_background_music_on(false);
  MusicUtil::PlayBackgroundMusic("music/battle.ogg", true);
  MusicUtil::set_is_background_music_on(true);
  EXPECT_EQ(Calls(), (Lines{"PlayBackgroundMusic maintheme.ogg loop", "PauseBackgroundMusic",
                            "PlayBackgroundMusic battle.ogg once"}));
}

// The three requests made while off leave no call behind. The two resumes come from the switch
// itself and from the EnterForeground() after it.
TEST_F(MusicUtilTest, SwitchingPausesAndResumesAPlayingTrack) {
  MusicUtil::PlayBackgroundMusic("music/maintheme.ogg", true);
  MusicUtil::set_is_background_music_on(false);
  MusicUtil::ResumeBackgroundMusic();  // ignored while off
  MusicUtil::RewindBackgroundMusic();
  MusicUtil::EnterForeground();
  MusicUtil::set_is_background_music_on(true);
  MusicUtil::EnterForeground();
  EXPECT_EQ(Calls(), (Lines{"PlayBackgroundMusic maintheme.ogg loop", "PauseBackgroundMusic",
                            "ResumeBackgroundMusic", "ResumeBackgroundMusic"}));
  // The track path was resolved under the asset root.
  EXPECT_EQ(harness_->audio()->music_path(),
            engine::FileUtils::SharedInstance()->FullPathForFilename("music/maintheme.ogg"));
}

// The requests differ in their loop flag, so "once" in the list proves that the second one got
// through.
TEST_F(MusicUtilTest, ReplaysAreHonouredOnlyWhileAllowed) {
  MusicUtil::set_is_should_replay_music(false);
  MusicUtil::PlayBackgroundMusic("music/battle.ogg", true);
  MusicUtil::set_is_should_replay_music(true);
  MusicUtil::PlayBackgroundMusic("music/battle.ogg", false);
  EXPECT_EQ(Calls(), (Lines{"PlayBackgroundMusic battle.ogg once"}));
}

TEST_F(MusicUtilTest, PauseAndStopActWhateverTheChoice) {
  MusicUtil::set_is_background_music_on(false);
  harness_->audio()->ClearCalls();
  MusicUtil::PauseBackgroundMusic();
  MusicUtil::StopBackgroundMusic();
  EXPECT_EQ(Calls(), (Lines{"PauseBackgroundMusic", "StopBackgroundMusic"}));
}

TEST_F(MusicUtilTest, EffectsFollowTheirChoice) {
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  MusicUtil::set_is_effect_music_on(false);
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  EXPECT_EQ(harness_->audio()->played_effects().size(), 1u);
}

TEST_F(MusicUtilTest, LongTrackNamesAreCutWhenRemembered) {
  // 6 + 60 + 4 = 70 characters; the 50 that are kept end among the letters, so the extension is
  // lost.
  const std::string name = "music/" + std::string(60, 'a') + ".ogg";
  MusicUtil::PlayBackgroundMusic(name, false);
  EXPECT_EQ(MusicUtil::bg_music_name(), name.substr(0, 50));
}

TEST_F(MusicUtilTest, JavaTypeTwoSwitchesAndStoresBothChoices) {
  struct Case {
    const char* data;
    bool on;
  };
  // The text is judged by its numeric value: 00 is off like 0, 7 is on like 1, and x is off.
  for (const Case& c :
       {Case{"0", false}, Case{"1", true}, Case{"00", false}, Case{"7", true}, Case{"x", false}}) {
    SCOPED_TRACE(c.data);
    util::jniutil::JavaCallCppNativeMethod(2, c.data);
    EXPECT_EQ(MusicUtil::is_background_music_on(), c.on);
    EXPECT_EQ(MusicUtil::is_effect_music_on(), c.on);
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // here.
    EXPECT_EQ(ReaderWriter::LoadBooleanFromXML("kMusicState", !c.on), c.on);
    EXPECT_EQ(ReaderWriter::LoadBooleanFromXML("kEffectState", !c.on), c.on);
  }
  MusicUtil::Reset();
  MusicUtil::DoInit();  // the stored choices come back
  EXPECT_FALSE(MusicUtil::is_background_music_on());
}

}  // namespace
