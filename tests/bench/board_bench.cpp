// The board's move finder and a whole move, swap to rest, per call.
#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "engine/platform/headless/harness.h"
#include "engine/scene/scene.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/proplayer.h"

namespace {

class BenchBoard : public PropLayer {
 public:
  static BenchBoard* create(int seed) {
    BenchBoard* board = new BenchBoard();
    board->init(PropLayerInfo(seed, nullptr, nullptr));
    board->Autorelease();
    return board;
  }
  float GetScaleFactor() const override { return 1.0f; }
  void AddSkillValue(bool) override {}
  void AddHPValue(bool) override {}
  void RunHideAnimation() override {}
  void SubHPValue(bool) override {}
  void InitCenterPositions() override {
    for (int x = 0; x <= kSize; ++x) {
      for (int y = 0; y <= kSize; ++y) set_center_position(x, y, Prop::GetCenterPosition(x, y));
    }
  }
  void Combo(int) override {}
  // Makes the next search scan the board instead of keeping the remembered swap.
  void ForgetTip() { set_tip(Cell(kNotSet, kNotSet), Cell(kNotSet, kNotSet)); }
};

struct Stage {
  Stage() {
    engine::SetLogSink([](engine::LogPriority, const std::string&) {});
    scene = engine::Scene::create();
    harness.RunScene(scene);
  }
  ~Stage() { engine::SetLogSink(nullptr); }
  engine::HeadlessHarness harness;
  engine::Scene* scene;
};

void BM_IsHasResultRemembered(benchmark::State& state) {
  Stage stage;
  BenchBoard* board = BenchBoard::create(1);
  stage.scene->AddChild(board);
  for (auto _ : state) benchmark::DoNotOptimize(board->IsHasResult());
}
BENCHMARK(BM_IsHasResultRemembered);

void BM_IsHasResultScan(benchmark::State& state) {
  Stage stage;
  std::vector<BenchBoard*> boards;
  for (int seed = 1; seed <= 16; ++seed) {
    boards.push_back(BenchBoard::create(seed));
    stage.scene->AddChild(boards.back());
  }
  size_t i = 0;
  for (auto _ : state) {
    BenchBoard* board = boards[i++ % boards.size()];
    board->ForgetTip();
    benchmark::DoNotOptimize(board->IsHasResult());
  }
}
BENCHMARK(BM_IsHasResultScan);

// The longest search: a board without any possible swap, scanned to the end.
void BM_IsHasResultNoMove(benchmark::State& state) {
  Stage stage;
  BenchBoard* board = BenchBoard::create(1);
  stage.scene->AddChild(board);
  const int kinds[4] = {0, 1, 2, 4};
  for (int x = 0; x < PropLayer::kSize; ++x) {
    for (int y = 0; y < PropLayer::kSize; ++y)
      board->prop_at(x, y)->ChangeToKind(kinds[(x + 2 * y) % 4]);
  }
  for (auto _ : state) {
    board->ForgetTip();
    benchmark::DoNotOptimize(board->IsHasResult());
  }
}
BENCHMARK(BM_IsHasResultNoMove);

// One swap of the remembered move, played frame by frame until the board is at rest again.
void BM_SwapToRest(benchmark::State& state) {
  Stage stage;
  int seed = 0;
  int64_t frames = 0;
  int64_t eliminations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchBoard* board = BenchBoard::create(++seed);
    // A few seeds build a board without a remembered swap (it gets its three diamonds instead);
    // there is nothing to play on those.
    while (board->tip_from().first == kNotSet) board = BenchBoard::create(++seed);
    stage.scene->AddChild(board);
    state.ResumeTiming();
    const PropLayer::Cell from = board->tip_from();
    const PropLayer::Cell to = board->tip_to();
    board->DoSwap(from.first, from.second, to.first, to.second);
    while (!board->is_settled()) {
      stage.harness.Step();
      ++frames;
    }
    eliminations += board->combo_count();
    state.PauseTiming();
    board->RemoveFromParent();
    stage.harness.Step();
    state.ResumeTiming();
  }
  state.counters["frames_per_move"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["eliminations_per_move"] =
      benchmark::Counter(static_cast<double>(eliminations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SwapToRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
