// A scene of 2000 sprites running actions: time per frame and heap allocations per frame once
// the scene is built (the goal is none in the steady state).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/platform/headless/harness.h"
#include "engine/render/null/nullrenderer.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/spritebatch.h"
#include "tests/support/allocationcount.h"

namespace engine {
namespace {

// Loads one sprite batch with sprites that share a texture, gives each an endless action chosen by
// its index, and steps the scene against a null renderer. A scheduled callback posts a
// notification while an observer counts it, so that path is part of the measured frame too. The
// allocation count is first read after the settling steps, which keeps construction out of the
// average.
constexpr int kSprites = 2000;

// The remainder splits 2000 sprites into four groups of 500; i = 6 gives 2, the scaling one.
// RepeatForever wraps all four, so the load stays constant however long the run is.
FiniteTimeAction* ActionFor(int i) {
  switch (i % 4) {
    case 0:
      // The second move undoes the first, so sprites do not drift away over many loops.
      return RepeatForever::create(Sequence::create(
          {MoveBy::create(0.4f, Point(10, 0)), MoveBy::create(0.4f, Point(-10, 0))}));
    case 1:
      return RepeatForever::create(RotateBy::create(1.0f, 360));
    case 2:
      return RepeatForever::create(
          Sequence::create({EaseInOut::create(ScaleTo::create(0.3f, 1.3f), 2),
                            ScaleTo::create(0.3f, 1.0f), CallFunc::create([] {})}));
    default:
      // Both branches last one second, the fades 0.5 + 0.5 and the jump 1.0, so neither waits for
      // the other.
      return RepeatForever::create(
          Spawn::create({Sequence::create({FadeTo::create(0.5f, 80), FadeTo::create(0.5f, 255)}),
                         JumpBy::create(1.0f, Point(0, 0), 8, 2)}));
  }
}

void BM_TwoThousandSpritesFrame(benchmark::State& state) {
  HeadlessHarness harness;
  NullRenderer renderer;
  harness.set_renderer(&renderer);
  std::vector<uint8_t> pixels(256 * 256 * 4, 255);
  Texture* atlas = Texture::CreateWithPixels(256, 256, pixels);
  Scene* scene = Scene::create();
  SpriteBatch* batch = SpriteBatch::CreateWithTexture(atlas, kSprites);
  scene->AddChild(batch);
  for (int i = 0; i < kSprites; ++i) {
    // Eight columns of 32 fill the 256 pixels: i = 7 starts at 224 and ends at the edge.
    Sprite* sprite = Sprite::CreateWithTexture(atlas, Rect((i % 8) * 32.f, 0, 32, 32));
    // A grid of 50 by 40: the last sprite, i = 1999, sits at 784, 468.
    sprite->set_position(Point(static_cast<float>(i % 50) * 16, static_cast<float>(i / 50) * 12));
    batch->AddChild(sprite, i % 3);
    sprite->RunAction(ActionFor(i));
  }
  // Game code posts during frames (effect sprites are requested by notification).
  long heard = 0;
  // The name has 30 characters, more than common std::string implementations hold in place, so a
  // copy made while posting would show up in allocs_per_frame.
  NotificationCenter::SharedInstance()->AddObserver(
      &heard, [&heard](uintptr_t) { ++heard; }, "kGetAvailableNodeWithALongName");
  scene->Schedule("post", [](float) {
    NotificationCenter::SharedInstance()->PostNotification("kGetAvailableNodeWithALongName", 1);
  });
  harness.RunScene(scene);
  harness.Step(120);  // settle: every action has run through its first loops

  long frames = 0;
  long before = allocationcount::Count();
  for (auto _ : state) {
    harness.Step(1);
    ++frames;
  }
  long allocated = allocationcount::Count() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
  // Quads and batches are those of the last frame, not averages.
  state.counters["quads"] = renderer.frame_quads();
  state.counters["batches"] = renderer.frame_batches();
  state.counters["frame_us"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwoThousandSpritesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
