// The loading screen: what it sets up, the gauge frame by frame, and the seed of the random stream.
#include "shell/splashlayer.h"

#include <set>

#include "data/config.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/base/random.h"
#include "engine/core/clock.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/progresstimer.h"
#include "shell/mainpage.h"
#include "shell/resourcelists.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

class SplashLayerTest : public ShellTest {
 protected:
  // The next number of the random stream once the loading screen was made, for a start at
  // `now`.
  long FirstDrawAfterLoading(double now, bool seeded_by_host) {
    Restart(true);
    engine::Clock::SetFixedTime(now);
    engine::Random::Seed(42);
    Launch(seeded_by_host);
    return engine::Random::Next();
  }
};

TEST_F(SplashLayerTest, TheGaugeCountsWholeTenthsAndTheMenuFollowsTheLastList) {
  Launch();
  SplashLayer* splash = Root<SplashLayer>();
  ASSERT_NE(splash, nullptr);
  // Frame 1 builds the screen, frame 2 starts the loading, 40 frames of effects (the last one
  // finding them done), 3 of tracks, 26 of frame lists, and the frame after them the menu.
  const struct {
    unsigned frame;
    const char* label;
    int tenths;
  } steps[] = {
      {3, "1:", 11},    {41, "42:", 429}, {42, "44:", 440},   {43, "46:", 460},
      {45, "50:", 500}, {46, "52:", 520}, {70, "100:", 1000}, {71, "100:", 1020},
  };
  std::set<std::string> labels;
  for (const auto& step : steps) {
    while (harness_->frames() < step.frame) {
      harness_->Step();
      ASSERT_EQ(Root<SplashLayer>(), splash) << "frame " << harness_->frames();
      labels.insert(splash->percent_label()->string());
    }
    EXPECT_EQ(splash->percent_label()->string(), step.label) << "frame " << step.frame;
    EXPECT_EQ(splash->gauge_tenths(), step.tenths) << "frame " << step.frame;
  }
  EXPECT_EQ(labels.count("43:"), 0u);
  EXPECT_FLOAT_EQ(splash->gauge()->percentage(), 100);
  harness_->Step();
  EXPECT_NE(Root<MainPage>(), nullptr);

  // Everything was preloaded once, in order, and nothing asked for is missing.
  std::vector<std::string> effects;
  std::vector<std::string> tracks;
  for (const auto& call : harness_->audio()->calls()) {
    if (call.method == "PreloadEffect") effects.push_back(call.path);
    if (call.method == "PreloadBackgroundMusic") tracks.push_back(call.path);
  }
  ASSERT_EQ(effects.size(), resource::kEffectCount);
  ASSERT_EQ(tracks.size(), resource::kBgMusicCount);
  EXPECT_NE(effects.front().find(resource::effect_arr[0]), std::string::npos);
  EXPECT_NE(effects.back().find(resource::effect_arr[resource::kEffectCount - 1]),
            std::string::npos);
  EXPECT_NE(tracks.back().find("music/gamebgm.ogg"), std::string::npos);
  EXPECT_NE(engine::SpriteFrameCache::SharedInstance()->FindSpriteFrame("mainpage/logo.png"),
            nullptr);
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

TEST_F(SplashLayerTest, LeavesTheConfigurationToTheLaunch) {
  config::ClearTables();
  harness_->RunScene(SplashLayer::scene());
  harness_->Step(3);
  EXPECT_EQ(config::GetPassiveForceValue(0, 3, 0), 0);
}

TEST_F(SplashLayerTest, SeedsFromTheEngineClockUnlessTheHostSeeded) {
  struct Start {
    double now;
    bool seeded_by_host;
  };
  const Start starts[] = {{kSomeNoon, true},
                          {kSomeNoon + 5, true},
                          {kSomeNoon, false},
                          {kSomeNoon + 5, false},
                          {kSomeNoon, false}};
  std::vector<long> draws;
  for (const Start& start : starts) {
    draws.push_back(FirstDrawAfterLoading(start.now, start.seeded_by_host));
  }
  EXPECT_EQ(draws[0], draws[1]);  // the host's seed stands, whatever the time
  EXPECT_NE(draws[2], draws[3]);  // each second of the clock is another stream
  EXPECT_EQ(draws[2], draws[4]);  // and the time is the engine's clock
  EXPECT_NE(draws[0], draws[2]);
}

}  // namespace
}  // namespace shelltest
