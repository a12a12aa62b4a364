// The battle scene with both sides playing (the player's side on autoplay): the CPU of one frame
// drawn by the software renderer at 800x480, the heap allocations and draw batches of a frame
// in steady battle, and a whole battle on the null renderer against real time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include "data/config.h"
#include "data/configencoding.h"
#include "data/datamanager.h"
#include "engine/base/random.h"
#include "engine/core/clock.h"
#include "engine/platform/headless/harness.h"
#include "engine/render/null/nullrenderer.h"
#include "engine/render/software/softwarerenderer.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/scene.h"
#include "engine/storage/memorystoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "gamepage/autoplayer.h"
#include "gamepage/gamepage.h"
#include "shell/resourcelists.h"
#include "tests/support/allocationcount.h"
#include "util/musicutil.h"
#include "util/windowutil.h"
#include "witch/witchmanager.h"

namespace {

// Each benchmark builds its own Battle, which prepares the shared engine state in a fixed order
// and hands a scene to a headless harness; game time then advances only when the benchmark steps
// that harness. The two frame benchmarks attach a renderer, run the opening seconds outside the
// timed loop, time single steps and detach the renderer. The whole-battle benchmark attaches none
// and steps until the page has a score layer. The settings, clock and random generator are
// process-wide, so battles are built one after another.
constexpr int kSteadyFrames = 600;
constexpr double kSettleSeconds = 8.0;
// 36000 frames, ten minutes at 60 a second: the bound that ends the loop if the score layer does
// not appear.
constexpr int kMaxBattleFrames = 60 * 600;

// A battle of the first level at difficulty 0 with the player's side on autoplay, on the built
// assets and the shipped configuration, the store in memory.
class Battle {
 public:
  // The order matters: the harness exists before the engine is used, the memory store is in place
  // before the managers start, and the configuration and frame lists are loaded before the page is
  // created.
  Battle() {
    engine::HeadlessHarness::Options options;
    options.asset_root = COVEN_RESOURCES_DIR;
    harness_ = std::make_unique<engine::HeadlessHarness>(options);
    WindowUtil::DoInit();
    engine::StoredSettings::SharedInstance()->set_backend(
        std::make_unique<engine::MemoryStorageBackend>());
    // Binary mode keeps the bytes and their count exact, as the decoder takes both.
    std::ifstream in(std::string(COVEN_RESOURCES_DIR) + "/game_config_.xml", std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    const std::string data = file.str();
    config::LoadConfigFile(data.data(), data.size(), config::kConfigKey);
    // The battle seeds itself from the clock: a fixed clock makes every run the same battle.
    engine::Clock::SetFixedTime(1.7e9);
    engine::Random::Seed(4);
    datamanager::DoInit();
    // Set after DoInit, so these values stand whatever the initialisation put there.
    datamanager::FirstGameManager::SetIsFirstStart(false);
    datamanager::FirstGameManager::is_second_start_ = false;
    MusicUtil::DoInit();
    WitchManager::SharedInstance()->InitWitches();
    for (const char* list : resource::plist_arr) {
      engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile(list);
    }
    engine::Scene* scene = engine::Scene::create();
    page_ = GamePage::create(GamePage::GameInfo());
    scene->AddChild(page_);
    page_->AddChild(Autoplayer::create(page_, 4));
    harness_->RunScene(scene);
  }
  // The body runs before the members are destroyed, so the shared settings let go of the memory
  // store while the harness is still alive.
  ~Battle() { engine::StoredSettings::SharedInstance()->set_backend(nullptr); }

  engine::HeadlessHarness* harness() const { return harness_.get(); }
  bool over() const { return page_->score_layer() != nullptr; }

 private:
  std::unique_ptr<engine::HeadlessHarness> harness_;
  // Not owned: the page is a child of the scene given to the harness, so it is used only while
  // harness_ lives.
  GamePage* page_ = nullptr;
};

void BM_BattleFrameSoftware(benchmark::State& state) {
  Battle battle;
  std::unique_ptr<engine::SoftwareRenderer> renderer = engine::SoftwareRenderer::Create(800, 480);
  battle.harness()->set_renderer(renderer.get());
  battle.harness()->StepSeconds(kSettleSeconds);
  for (auto _ : state) battle.harness()->Step(1);
  // A rate is iterations divided by time, and kInvert turns it over: 600 frames in 1.2 s give
  // 0.002, the seconds of one frame.
  state.counters["frame_us"] =
      benchmark::Counter(static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The renderer is declared after the battle and so destroyed first; without this the harness
  // would be left holding a dangling pointer.
  battle.harness()->set_renderer(nullptr);
}
BENCHMARK(BM_BattleFrameSoftware)->Unit(benchmark::kMicrosecond)->Iterations(kSteadyFrames);

void BM_BattleFrameAllocationsAndBatches(benchmark::State& state) {
  Battle battle;
  engine::NullRenderer renderer;
  battle.harness()->set_renderer(&renderer);
  battle.harness()->StepSeconds(kSettleSeconds);
  int most_batches = 0;
  // Read after the settling steps, so building the battle and its opening seconds are not counted.
  const long before = allocationcount::Count();
  for (auto _ : state) {
    battle.harness()->Step(1);
    if (renderer.frame_batches() > most_batches) most_batches = renderer.frame_batches();
  }
  const long allocated = allocationcount::Count() - before;
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocated) / static_cast<double>(state.iterations());
  // This is the count of the final frame alone, while batches_most is the peak over the timed
  // frames.
  state.counters["batches_last"] = renderer.frame_batches();
  state.counters["batches_most"] = most_batches;
  battle.harness()->set_renderer(nullptr);
}
BENCHMARK(BM_BattleFrameAllocationsAndBatches)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteadyFrames);

void BM_WholeBattleNullRenderer(benchmark::State& state) {
  for (auto _ : state) {
    Battle battle;
    // Started after the battle is built, so times_real_time leaves the setup out, though the
    // benchmark's own time includes it. The counters are overwritten on each pass and show the
    // last battle.
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!battle.over() && frames < kMaxBattleFrames) {
      battle.harness()->Step(1);
      ++frames;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // At 1/60 s a frame, 2400 frames are 40 s of game; played in 0.5 s of wall time they give 80
    // times real time.
    const double game = frames * static_cast<double>(engine::HeadlessHarness::kFrameSeconds);
    state.counters["game_s"] = game;
    state.counters["times_real_time"] = game / wall;
  }
}
BENCHMARK(BM_WholeBattleNullRenderer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
