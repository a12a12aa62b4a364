// A cold start of the game to its main menu, every frame drawn offscreen (pictures are decoded
// when first drawn; sounds are recorded, not decoded). The loading screen preloads one sound or
// frame list a frame, so at 60 frames a second it cannot take less than its frames; every frame
// whose work takes longer than 1/60 s stretches the start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "data/config.h"
#include "engine/platform/headless/harness.h"
#include "engine/platform/headless/headlesscapture.h"
#include "engine/scene/scene.h"
#include "engine/storage/memorystoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "shell/gameapplication.h"
#include "shell/mainpage.h"
#include "util/musicutil.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Launch, building the screen, starting, 40 + 3 + 26 loading frames, then the menu.
constexpr double kLoadingMinimumSeconds = 70 * kFrameSeconds;

bool MainMenuShows(const engine::HeadlessHarness& harness) {
  engine::Scene* scene = harness.running_scene();
  return scene && !scene->children().empty() &&
         dynamic_cast<MainPage*>(scene->children().front()) != nullptr;
}

void BM_ColdStartToMainMenu(benchmark::State& state) {
  double start_seconds = 0;
  double frames = 0;
  double slowest_frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::HeadlessHarness::Options options;
    options.asset_root = COVEN_RESOURCES_DIR;
    auto harness = std::make_unique<engine::HeadlessHarness>(options);
    auto capture = std::make_unique<engine::HeadlessCapture>(harness.get());
    engine::StoredSettings::SharedInstance()->set_backend(
        std::make_unique<engine::MemoryStorageBackend>());
    config::ClearTables();
    MusicUtil::Reset();
    state.ResumeTiming();

    using Clock = std::chrono::steady_clock;
    Clock::time_point begin = Clock::now();
    GameApplication application;
    application.ApplicationDidFinishLaunching();
    // The launch is the first frame's work.
    double at_60hz =
        std::max(kFrameSeconds, std::chrono::duration<double>(Clock::now() - begin).count());
    int count = 1;
    while (!MainMenuShows(*harness) && count < 1000) {
      begin = Clock::now();
      harness->Step();
      const double work = std::chrono::duration<double>(Clock::now() - begin).count();
      slowest_frame = std::max(slowest_frame, work);
      at_60hz += std::max(kFrameSeconds, work);
      ++count;
    }
    start_seconds += at_60hz;
    frames += count;

    state.PauseTiming();
    capture.reset();
    harness.reset();
    engine::StoredSettings::SharedInstance()->set_backend(nullptr);
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["frames"] = frames / runs;
  state.counters["start_s_at_60hz"] = start_seconds / runs;
  state.counters["loading_minimum_s"] = kLoadingMinimumSeconds;
  state.counters["ratio_to_minimum"] = start_seconds / runs / kLoadingMinimumSeconds;
  state.counters["slowest_frame_ms"] = slowest_frame * 1000;
}
BENCHMARK(BM_ColdStartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
