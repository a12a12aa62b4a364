// Frames of a level-map-like screen: 50 control buttons in a scroll view read from a layout, a
// menu, digit labels, running progress timers and a particle system that emits for ever.
// Prints the time per frame and the heap allocations per frame once the screen is built.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/action/progressto.h"
#include "engine/action/repeatforever.h"
#include "engine/action/sequence.h"
#include "engine/layout/layoutreader.h"
#include "engine/layout/nodeloaderlibrary.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/particleconfig.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/particlesystem.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scrollview.h"
#include "engine/scene/sprite.h"
#include "tests/support/allocationcount.h"

namespace engine {
namespace {

// Assembles a map-like screen from layout text plus nodes made in code, and measures its frames
// once it has settled. MapLayout writes the scroll view, its buttons and the menu as XML, which
// the benchmark reads into a scene before adding labels, timers and particles. The picture names
// in that text are looked up in shared caches, so the benchmark registers them before reading the
// layout. Two seconds are then stepped before the allocation count is taken.
std::string MapLayout() {
  std::string xml =
      "<layout><node class=\"Layer\"><node class=\"ScrollView\" y=\"40\" viewWidth=\"800\" "
      "viewHeight=\"360\" direction=\"horizontal\"><node class=\"Layer\" width=\"4000\" "
      "height=\"360\">";
  for (int i = 1; i <= 50; ++i) {
    // Buttons run from x = 80 to 4000, the right edge of the content layer, most of them outside
    // the 800-wide view. The y values cycle through three rows: 160 for i = 1, 220 for 2, 100 for
    // 3.
    xml += "<node class=\"ControlButton\" tag=\"" + std::to_string(i) + "\" x=\"" +
           std::to_string(80 * i) + "\" y=\"" + std::to_string(100 + (i % 3) * 60) + "\" title=\"" +
           std::to_string(i) + "\" fontSize=\"24\" normal=\"level.png\" " +
           "highlighted=\"level.png\" disabled=\"level.png\"/>";
  }
  xml +=
      "</node></node><node class=\"Menu\"><node class=\"MenuItemImage\" x=\"60\" y=\"430\" "
      "normal=\"level.png\" selected=\"level.png\"/></node></node></layout>";
  return xml;
}

void BM_MapScreenFrame(benchmark::State& state) {
  HeadlessHarness harness;
  // One white texture built in memory stands behind both names, so no picture file has to be found
  // or decoded.
  Texture* sheet = Texture::CreateWithPixels(256, 256, std::vector<uint8_t>(256 * 256 * 4, 255));
  SpriteFrameCache::SharedInstance()->AddSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 60, 60)),
                                                     "level.png");
  TextureCache::SharedInstance()->AddTexture("digits.png", sheet);

  auto library = NodeLoaderLibrary::CreateWithDefaults();
  Scene* scene = Scene::create();
  scene->AddChild(LayoutReader(library.get()).ReadNodeGraphFromString(MapLayout(), nullptr));
  for (int i = 0; i < 3; ++i) {
    // The character map starts at '0', so '1' takes cell 1 and ';' cell 11.
    LabelAtlas* label = LabelAtlas::create("12;34", "digits.png", 22, 22, '0');
    label->set_position(Point(300.0f + 120 * i, 440));
    scene->AddChild(label);
  }
  for (int i = 0; i < 4; ++i) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::CreateWithSpriteFrameName("level.png"));
    // Odd timers are bars and even ones radial, two of each, so both ways of building the shape
    // are measured.
    timer->set_type(i % 2 ? ProgressTimer::Type::kBar : ProgressTimer::Type::kRadial);
    timer->set_position(Point(100.0f + 150 * i, 300));
    // Half a second up and half a second down, for ever: the percentage keeps changing, so the
    // timers do not sit idle in the timed frames.
    timer->RunAction(RepeatForever::create(
        Sequence::create({ProgressTo::create(0.5f, 100), ProgressTo::create(0.5f, 0)})));
    scene->AddChild(timer);
  }
  ParticleConfig config;
  config.texture = "digits.png";
  config.max_particles = 200;
  config.duration = -1;
  // 300 a second living 0.6 s means about 180 alive at once, under the limit of 200, so the limit
  // does not throttle the emission.
  config.emission_rate = 300;
  config.lifespan = 0.6f;
  config.angle_variance = 180;
  config.speed = 150;
  config.start_size = 16;
  ParticleSystem* particles = ParticleSystem::CreateWithConfig(config);
  particles->set_position(Point(400, 240));
  scene->AddChild(particles);
  harness.RunScene(scene);
  // Two seconds cover more than three particle lifetimes and two full timer cycles.
  harness.StepSeconds(2);  // built, every pool and buffer at its size

  long frames = 0;
  // Taken after the settling steps; the difference divided by the frames is an average, so one
  // allocation in 100 frames shows as 0.01.
  const long allocations_before = allocationcount::Count();
  for (auto _ : state) {
    harness.Step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocationcount::Count() - allocations_before) /
      static_cast<double>(frames);
  // Read once at the end, as a check on the load: it should be near the 180 expected from rate and
  // lifespan.
  state.counters["particles"] = particles->particle_count();
}
BENCHMARK(BM_MapScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
