/*
 * Runs particle systems frame by frame and checks how many particles live, when emission stops and
 * when a system leaves the scene. Time comes from the harness in steps of a sixtieth of a second,
 * so every count can be worked out from the rate, duration and lifespan in the config. One test
 * also compares the quads drawn by three systems to show that the seed alone decides how the
 * particles move.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"
#include "engine/scene/particlesystem.h"
#include "engine/scene/scene.h"
#include "recordingrenderer.h"

namespace engine {
namespace {

// 20 particles a second for 0.5 s, each living 1 s.
ParticleConfig ShortBurst() {
  // At 20 a second one particle appears every 3 frames, and 0.5 s yields 10 in all, well below the
  // maximum of 50.
  ParticleConfig config;
  config.texture = "spark.png";
  config.max_particles = 50;
  config.duration = 0.5f;
  config.emission_rate = 20;
  config.lifespan = 1;
  config.angle = 90;
  config.angle_variance = 180;
  config.speed = 100;
  config.speed_variance = 30;
  config.gravity_y = -50;
  config.source_variance_x = 5;
  config.start_size = 8;
  config.start_size_variance = 2;
  return config;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texture is cached under the name the config uses before any system is created, so no
    // file has to exist.
    TextureCache::SharedInstance()->AddTexture(
        "spark.png", Texture::CreateWithPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)));
    scene_ = Scene::create();
    harness_.RunScene(scene_);
  }

  HeadlessHarness harness_;
  Scene* scene_ = nullptr;
};

TEST_F(ParticleSystemTest, EmitsForItsDurationThenRemovesItselfWhenTheLastDies) {
  ParticleSystem* system = ParticleSystem::CreateWithConfig(ShortBurst());
  // The system removes itself from the scene at the end; this reference keeps it alive so that it
  // can still be queried.
  RefPtr<ParticleSystem> watch(system);
  scene_->AddChild(system);
  harness_.Step(15);
  EXPECT_EQ(system->particle_count(), 5);
  EXPECT_TRUE(system->active());
  harness_.Step(20);  // 35 frames: emitting stopped at 0.5 s with 10 made
  EXPECT_FALSE(system->active());
  EXPECT_EQ(system->particle_count(), 10);
  harness_.Step(50);  // frame 85: only those made at frames 27 and 30 still live
  EXPECT_EQ(system->particle_count(), 2);
  EXPECT_EQ(system->parent(), scene_);
  // Frame 95: the last particle, made at frame 30, lived for 60 frames, so the system is now empty
  // and has removed itself.
  harness_.Step(10);
  EXPECT_EQ(system->particle_count(), 0);
  EXPECT_EQ(system->parent(), nullptr);
  EXPECT_EQ(scene_->children_count(), 0u);
}

TEST_F(ParticleSystemTest, StaysWhenAutoRemoveIsOffAndFreezesWithTheClock) {
  ParticleSystem* system = ParticleSystem::CreateWithConfig(ShortBurst());
  system->set_auto_remove_on_finish(false);
  scene_->AddChild(system);
  harness_.Step(15);
  Director::SharedInstance()->scheduler()->set_time_scale(0);
  // At time scale 0 the 100 frames carry no time, so the 5 particles neither age nor increase.
  harness_.Step(100);
  EXPECT_EQ(system->particle_count(), 5);
  Director::SharedInstance()->scheduler()->set_time_scale(1);
  // Enough for the remaining 0.25 s of emission and the full second the last particle lives.
  harness_.StepSeconds(3);
  EXPECT_EQ(system->particle_count(), 0);
  EXPECT_EQ(system->parent(), scene_);
}

TEST_F(ParticleSystemTest, EmitsForEverWithDurationMinusOneUpToItsMaximum) {
  ParticleConfig config = ShortBurst();
  config.duration = -1;
  config.lifespan = 100;
  config.max_particles = 7;
  ParticleSystem* system = ParticleSystem::CreateWithConfig(config);
  scene_->AddChild(system);
  // Five seconds at 20 a second would make 100 particles, and none die within their 100 s, so only
  // the maximum of 7 holds the count down.
  harness_.StepSeconds(5);
  EXPECT_TRUE(system->active());
  EXPECT_EQ(system->particle_count(), 7);
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndTheProcessGeneratorUntouched) {
  RecordingRenderer renderer;
  harness_.set_renderer(&renderer);
  const uint32_t seeds[] = {7, 7, 8};
  for (uint32_t seed : seeds) {
    ParticleSystem* system = ParticleSystem::CreateWithConfig(ShortBurst());
    system->set_seed(seed);
    scene_->AddChild(system);
  }
  // Notes the number the process generator gives after this seed, then seeds it again. If the
  // particles drew from that generator during the 20 frames, the next number would differ.
  srand48(1234);
  const long expected = lrand48();
  srand48(1234);
  harness_.Step(20);
  EXPECT_EQ(lrand48(), expected);
  // Each system has made 6 particles in 20 frames. The quads come in the order the systems were
  // added: 0 to 5 and 6 to 11 for seed 7, 12 to 17 for seed 8.
  ASSERT_EQ(renderer.quads.size(), 3u * 6);
  for (size_t i = 0; i < 6; ++i) {
    const Quad& a = renderer.quads[i];
    const Quad& b = renderer.quads[6 + i];
    const Quad& c = renderer.quads[12 + i];
    EXPECT_EQ(a.top_right.position, b.top_right.position);
    EXPECT_NE(a.top_right.position, c.top_right.position);
  }
  // The harness outlives this local renderer, so it must stop pointing to it before the test
  // returns.
  harness_.set_renderer(nullptr);
}

TEST_F(ParticleSystemTest, MissingFileGivesNoSystem) {
  // Unlike a sprite with a missing picture, this gives null, so callers must check the result.
  EXPECT_EQ(ParticleSystem::create("nowhere.plist"), nullptr);
}

}  // namespace
}  // namespace engine
