// Frames per second of the software renderer and draw batches per frame, for a busy scene
// (150 sprites and two particle systems) and for the showcase. Printed, never asserted.
#include <benchmark/benchmark.h>

#include "engine/action/moveby.h"
#include "engine/action/repeatforever.h"
#include "engine/action/rotateby.h"
#include "engine/action/sequence.h"
#include "engine/platform/headless/harness.h"
#include "engine/platform/headless/headlesscapture.h"
#include "engine/resource/particleconfig.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/particlesystem.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/spritebatch.h"
#include "showcase/showcaseart.h"
#include "showcase/showcaselayer.h"

namespace engine {
namespace {

// Measures frames of a scene given as a factory function, so the busy scene and the showcase go
// through the same steps. RunFrames sets up the harness and its capture at the requested size, and
// only then calls the factory, as nodes are created with the engine running. It lets the particles
// build up, times single steps, and reads the renderer's statistics. MakeParticles and BusyScene
// build a fixed layout, so runs at different sizes draw comparable content.
ParticleSystem* MakeParticles(float x, float y) {
  ParticleConfig config;
  config.max_particles = 100;
  config.duration = -1;
  // 80 a second living 1.2 s make about 96 alive, just under the limit of 100.
  config.emission_rate = 80;
  config.lifespan = 1.2f;
  config.angle = 90;
  config.angle_variance = 60;
  config.speed = 120;
  config.speed_variance = 30;
  // Pulls against the upward launch: a particle sent straight up at 120 loses 96 in 1.2 s and is
  // still rising at 24 when it dies.
  config.gravity_y = -80;
  config.start_size = 24;
  config.end_size = 6;
  config.start_color = Color4F(1, 0.8f, 0.3f, 1);
  // Alpha ends at 0, so particles fade out instead of vanishing at full strength.
  config.end_color = Color4F(1, 0.2f, 0, 0);
  config.additive = true;
  ParticleSystem* particles = ParticleSystem::CreateWithConfig(config);
  // The configuration names no texture, so it is set here, before the system is drawn.
  particles->set_texture(ShowcaseArt::Spot(32));
  particles->set_position(x, y);
  return particles;
}

// 150 sprites of one atlas: 100 upright ones gliding, 30 turning, 20 mirrored; then two
// additive particle systems. Drawn in three runs of one texture, plus the background.
Scene* BusyScene() {
  Scene* scene = Scene::create();
  scene->AddChild(LayerColor::create(Color4B(20, 20, 40, 255)));
  Texture* atlas = ShowcaseArt::Atlas();
  SpriteBatch* batch = SpriteBatch::CreateWithTexture(atlas, 150);
  scene->AddChild(batch);
  for (int i = 0; i < 150; ++i) {
    // Even and odd sprites take the two neighbouring frames of the atlas.
    const float frame_x = static_cast<float>((i % 2) * ShowcaseArt::kAtlasFrame);
    Sprite* sprite = Sprite::CreateWithTexture(
        atlas, Rect(frame_x, 0, ShowcaseArt::kAtlasFrame, ShowcaseArt::kAtlasFrame));
    // Multiplying and wrapping scatters the sprites without random numbers: i = 20 gives 1060 %
    // 740 + 30 = 350 across and 740 % 420 + 30 = 350 up.
    sprite->set_position(30.0f + static_cast<float>((i * 53) % 740),
                         30.0f + static_cast<float>((i * 37) % 420));
    if (i < 100) {
      sprite->RunAction(RepeatForever::create(Sequence::create(
          {MoveBy::create(1.0f, Point(20, 10)), MoveBy::create(1.0f, Point(-20, -10))})));
    } else if (i < 130) {
      sprite->RunAction(RepeatForever::create(RotateBy::create(3.0f, 360)));
    } else {
      sprite->set_flip_x(true);
    }
    batch->AddChild(sprite);
  }
  scene->AddChild(MakeParticles(250, 100));
  scene->AddChild(MakeParticles(550, 100));
  return scene;
}

void RunFrames(benchmark::State& state, Scene* (*make_scene)()) {
  HeadlessHarness::Options options;
  options.frame_size = Size(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
  HeadlessHarness harness(options);
  // Declared after the harness it points to, so it is destroyed first.
  HeadlessCapture capture(&harness);
  harness.RunScene(make_scene());
  harness.Step(120);  // particles at full flow
  for (auto _ : state) harness.Step(1);
  // Read after the loop, so the counters describe the last frame and are not sums over the run.
  const SdlQuadBatcher::Stats& stats = capture.renderer()->frame_stats();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["batches"] = stats.batches;
  state.counters["quads"] = stats.quads;
  state.counters["copies"] = stats.copies;
  state.counters["copies_ex"] = stats.copies_ex;
  state.counters["geometry"] = stats.geometry_calls;
  state.counters["fills"] = stats.fills;
}

void BM_BusySceneFrame(benchmark::State& state) {
  RunFrames(state, &BusyScene);
}
// The second size has 2.4 times the pixels, 921600 against 384000, which shows how the cost grows
// with the area drawn.
BENCHMARK(BM_BusySceneFrame)->Args({800, 480})->Args({1280, 720})->Unit(benchmark::kMillisecond);

void BM_ShowcaseFrame(benchmark::State& state) {
  RunFrames(state, &ShowcaseLayer::scene);
}
BENCHMARK(BM_ShowcaseFrame)->Args({800, 480})->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
