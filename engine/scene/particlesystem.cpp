/*
 * Emits particles at random, moves them and draws each one as a textured quad. Update drives it
 * all: it turns elapsed time into calls to Emit, then ages and advances the living particles, and
 * finally may take the node out of its parent. Emit draws every random value at birth and stores
 * the changes as rates per second, so Advance works from the particle and the configured gravity
 * alone. Draw reads the resulting list and changes nothing in it.
 */
#include "engine/scene/particlesystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265359f / 180;

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& filename) {
  ParticleConfig config;
  if (!ParticleConfig::ReadFromFile(filename, &config)) {
    Log(LogPriority::kError, "ParticleSystem: cannot read %s", filename.c_str());
    return nullptr;
  }
  return CreateWithConfig(config);
}

ParticleSystem* ParticleSystem::CreateWithConfig(const ParticleConfig& config) {
  return InitAndAutoreleaseWith(
      new ParticleSystem(), [&](ParticleSystem* system) { return system->InitWithConfig(config); });
}

ParticleSystem::~ParticleSystem() {
  if (texture_) texture_->Release();
}

// The configuration is copied, so later changes to the caller's object have no effect. A negative
// particle limit becomes 0, since reserve would otherwise receive a huge unsigned size. Emit runs
// only below the limit, so push_back stays within the reserved space.
bool ParticleSystem::InitWithConfig(const ParticleConfig& config) {
  if (!Node::init()) return false;
  config_ = config;
  config_.max_particles = std::max(0, config_.max_particles);
  particles_.reserve(static_cast<size_t>(config_.max_particles));
  blend_func_ = config_.additive ? kBlendAdditive : kBlendNormal;
  if (!config_.texture.empty())
    set_texture(TextureCache::SharedInstance()->AddImage(config_.texture));
  ScheduleUpdate();
  return true;
}

// The new texture is retained before the old one is released, so setting the current texture again
// cannot free it. Null is accepted: particles then still live and age, but Draw shows nothing.
void ParticleSystem::set_texture(Texture* texture) {
  if (texture) texture->Retain();
  if (texture_) texture_->Release();
  texture_ = texture;
}

// Maps the generator's whole range linearly to -1..1, both ends included: 0 gives -1, the middle
// about 0. Each call advances the generator, so adding or removing a draw in Emit changes every
// later particle of a seed.
float ParticleSystem::Random() {
  return static_cast<float>(random_()) / static_cast<float>(std::mt19937::max()) * 2 - 1;
}

// Dropping the fraction saved in the counter leaves no partly earned particle behind. Update calls
// this too, when the duration is over.
void ParticleSystem::StopSystem() {
  active_ = false;
  emit_counter_ = 0;
}

// Each value is its base plus or minus up to its variance: a lifespan of 2 with variance 0.5 gives
// 1.5 to 2.5 seconds. Results that could leave their valid range are clamped: life and sizes at 0,
// colour channels to 0..1.
void ParticleSystem::Emit() {
  Particle p;
  const ParticleConfig& c = config_;
  p.time_to_live = std::max(0.0f, c.lifespan + c.lifespan_variance * Random());
  p.position = Point(c.source_variance_x * Random(), c.source_variance_y * Random());
  const float angle = (c.angle + c.angle_variance * Random()) * kRadiansPerDegree;
  const float speed = c.speed + c.speed_variance * Random();
  p.velocity = Point(std::cos(angle), std::sin(angle)) * speed;
  p.radial_accel = c.radial_accel + c.radial_accel_variance * Random();
  p.tangential_accel = c.tangential_accel + c.tangential_accel_variance * Random();

  const Color4F start(Clamp01(c.start_color.r + c.start_color_variance.r * Random()),
                      Clamp01(c.start_color.g + c.start_color_variance.g * Random()),
                      Clamp01(c.start_color.b + c.start_color_variance.b * Random()),
                      Clamp01(c.start_color.a + c.start_color_variance.a * Random()));
  const Color4F end(Clamp01(c.end_color.r + c.end_color_variance.r * Random()),
                    Clamp01(c.end_color.g + c.end_color_variance.g * Random()),
                    Clamp01(c.end_color.b + c.end_color_variance.b * Random()),
                    Clamp01(c.end_color.a + c.end_color_variance.a * Random()));
  const float start_size = std::max(0.0f, c.start_size + c.start_size_variance * Random());
  const float end_size = std::max(0.0f, c.end_size + c.end_size_variance * Random());
  const float start_spin = c.start_spin + c.start_spin_variance * Random();
  const float end_spin = c.end_spin + c.end_spin_variance * Random();

  // Changes per second, so that a particle ends its life at its end values.
  const float life = p.time_to_live > 0 ? p.time_to_live : 1;
  p.color = start;
  p.color_step = Color4F((end.r - start.r) / life, (end.g - start.g) / life,
                         (end.b - start.b) / life, (end.a - start.a) / life);
  p.size = start_size;
  p.size_step = (end_size - start_size) / life;
  p.rotation = start_spin;
  p.rotation_step = (end_spin - start_spin) / life;
  particles_.push_back(p);
}

void ParticleSystem::Advance(Particle* p, float dt) const {
  Point radial;
  const float distance = p->position.Length();
  // At the emitter's origin there is no outward direction, and dividing by the distance would
  // divide by zero.
  if (distance > 0) radial = p->position / distance;
  // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
  const Point tangential = Point(-radial.y, radial.x) * p->tangential_accel;
  const Point accel =
      radial * p->radial_accel + tangential + Point(config_.gravity_x, config_.gravity_y);
  // Velocity changes before position, so the new speed already counts in this step: from rest, an
  // acceleration of 10 over 0.1 s gives speed 1 and a move of 0.1.
  p->velocity += accel * dt;
  p->position += p->velocity * dt;
  p->color.r = Clamp01(p->color.r + p->color_step.r * dt);
  p->color.g = Clamp01(p->color.g + p->color_step.g * dt);
  p->color.b = Clamp01(p->color.b + p->color_step.b * dt);
  p->color.a = Clamp01(p->color.a + p->color_step.a * dt);
  p->size = std::max(0.0f, p->size + p->size_step * dt);
  p->rotation += p->rotation_step * dt;
}

// Emission comes before ageing, so a new particle is aged by the full dt in the step that makes
// it. The duration is checked after emission, so the step that reaches it still emits.
void ParticleSystem::Update(float dt) {
  if (active_) {
    if (config_.emission_rate > 0 && particle_count() < config_.max_particles) {
      // The counter carries fractions between frames: at 10 particles per second, a dt of 0.25
      // adds 2.5, which emits two and keeps 0.5.
      emit_counter_ += dt * config_.emission_rate;
      while (emit_counter_ >= 1 && particle_count() < config_.max_particles) {
        Emit();
        emit_counter_ -= 1;
      }
      // A full system does not save up particles for later.
      if (particle_count() >= config_.max_particles) emit_counter_ = 0;
    }
    elapsed_ += dt;
    // A negative duration never ends; a duration of 0 ends after the first step.
    if (config_.duration >= 0 && elapsed_ >= config_.duration) StopSystem();
  }

  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.time_to_live -= dt;
    if (p.time_to_live > 0) {
      Advance(&p, dt);
      ++i;
    } else {
      // The last particle fills the gap, which avoids shifting the rest but does not keep their
      // order. The index stays put, so the moved particle is still aged in this step.
      p = particles_.back();
      particles_.pop_back();
    }
  }

  // Without a parent nothing is removed, and the test is simply made again on the next Update.
  if (!active_ && particles_.empty() && auto_remove_on_finish_ && parent()) {
    UnscheduleUpdate();
    // The parent may hold the last reference; keep this node alive until the frame ends.
    Retain();
    Autorelease();
    RemoveFromParent(true);
  }
}

void ParticleSystem::Draw(Renderer* renderer) {
  if (!texture_) return;
  const AffineTransform& world = world_transform();
  for (const Particle& p : particles_) {
    const float half = p.size / 2;
    // Rotation is clockwise, in degrees.
    const float radians = -p.rotation * kRadiansPerDegree;
    const float cos_r = std::cos(radians), sin_r = std::sin(radians);
    // Turns a corner offset by the particle's rotation, adds the particle's position and maps the
    // result to world space. At rotation 90 the offset (h, h) becomes (h, -h), a clockwise quarter
    // turn.
    auto corner = [&](float x, float y) {
      return world.Apply(
          Point(p.position.x + x * cos_r - y * sin_r, p.position.y + x * sin_r + y * cos_r));
    };
    const Color4B color = p.color.ToColor4B();
    Quad quad;
    quad.bottom_left = {corner(-half, -half), color, Point(0, 1)};
    quad.bottom_right = {corner(half, -half), color, Point(1, 1)};
    quad.top_left = {corner(-half, half), color, Point(0, 0)};
    quad.top_right = {corner(half, half), color, Point(1, 0)};
    renderer->DrawQuad(texture_, quad, blend_func_);
  }
}

}  // namespace engine
