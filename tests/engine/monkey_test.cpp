// The showcase screen under thousands of random touches, keys and clock changes: nothing
// crashes, no asset goes missing, and every object is given back once the screen is replaced.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/core/director.h"
#include "engine/platform/headless/harness.h"
#include "engine/platform/headless/headlesscapture.h"
#include "engine/resource/missingassets.h"
#include "engine/scene/scene.h"
#include "showcase/showcaselayer.h"
#include "tests/support/monkey.h"

namespace engine {
namespace {

// A long hunt sets the seeds of every monkey test; without the variable each keeps its own.
TEST(MonkeySeedsTest, TheEnvironmentSetsTheSeedsOfEveryMonkey) {
  const char* outer = std::getenv("COVEN_MONKEY_SEEDS");
  const std::optional<std::string> kept = outer ? std::optional<std::string>(outer) : std::nullopt;
  unsetenv("COVEN_MONKEY_SEEDS");
  EXPECT_EQ(monkey::Seeds({11, 12}), (std::vector<unsigned>{11, 12}));
  setenv("COVEN_MONKEY_SEEDS", "7", 1);
  EXPECT_EQ(monkey::Seeds({11, 12}), (std::vector<unsigned>{7}));
  setenv("COVEN_MONKEY_SEEDS", "3,100-103", 1);
  EXPECT_EQ(monkey::Seeds({11}), (std::vector<unsigned>{3, 100, 101, 102, 103}));
  setenv("COVEN_MONKEY_SEEDS", "5,seven", 1);
  EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(monkey::Seeds({11}).empty()), "\"seven\" is neither");
  if (kept) {
    setenv("COVEN_MONKEY_SEEDS", kept->c_str(), 1);
  } else {
    unsetenv("COVEN_MONKEY_SEEDS");
  }
}

TEST(ShowcaseMonkey, RandomInputNeitherCrashesNorLeaks) {
  // Drawn in software on small frames (the layout scales to the frame), so every frame the
  // monkey makes is also drawn; the seeds take the two shapes in turn.
  const Size frames[] = {Size(200, 120), Size(160, 240)};
  const std::vector<unsigned> seeds = monkey::Seeds({1, 2});
  for (size_t i = 0; i < seeds.size(); ++i) {
    const unsigned seed = seeds[i];
    SCOPED_TRACE(seed);
    HeadlessHarness::Options options;
    options.frame_size = frames[i % 2];
    HeadlessHarness harness(options);
    HeadlessCapture capture(&harness);
    // The first showcase fills the caches it keeps; the count after it is the level to return to.
    harness.RunScene(ShowcaseLayer::scene());
    harness.Step(2);
    harness.RunScene(Scene::create());
    harness.Step(2);
    const long baseline = Ref::LiveCount();

    harness.RunScene(ShowcaseLayer::scene());
    harness.Step(1);
    // Now and then the screen is replaced, pushed over or popped in the middle of it all.
    std::mt19937 changes(seed);
    monkey::Monkey(&harness, seed).Run(1500, [&harness, &changes] {
      Director* director = harness.director();
      // The back key ends the showcase; a user would start it again.
      if (director->ended()) harness.RunScene(ShowcaseLayer::scene());
      switch (changes() % 150) {
        case 0:
          director->ReplaceScene(ShowcaseLayer::scene());
          break;
        case 1:
          director->PushScene(ShowcaseLayer::scene());
          break;
        case 2:
          if (director->scene_stack_size() > 1) director->PopScene();
          break;
        default:
          break;
      }
    });

    EXPECT_TRUE(harness.missing_assets().empty()) << MissingAssets::Describe();
    while (harness.director()->scene_stack_size() > 1) {
      harness.director()->PopScene();
      harness.Step(1);
    }
    harness.RunScene(Scene::create());
    harness.Step(2);
    EXPECT_EQ(Ref::LiveCount(), baseline);
  }
}

}  // namespace
}  // namespace engine
