#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/blendfunc.h"
#include "engine/render/vertex.h"
#include "engine/resource/particleconfig.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

// An emitter of particles in gravity mode, set up from a particle file (engine/FORMATS.md).
//
// It starts emitting when it enters the stage and is stepped by the frame clock (it pauses and
// freezes with its node and the time scale). After `duration` seconds it stops emitting (never,
// for -1); once the last particle has died, a finished system with auto-remove on (the default)
// removes itself from its parent. Particles live in the emitter's own space, around its position.
//
// Randomness comes from the system's own generator, so a system with a given seed always makes
// the same particles and no other random stream is touched.
class ParticleSystem : public Node {
 public:
  static constexpr uint32_t kDefaultSeed = 0x2545f491u;

  // From a particle file; null (logged, recorded missing) when the file cannot be read.
  static ParticleSystem* create(const std::string& filename);
  static ParticleSystem* CreateWithConfig(const ParticleConfig& config);
  ~ParticleSystem() override;
  bool InitWithConfig(const ParticleConfig& config);

  const ParticleConfig& config() const { return config_; }
  Texture* texture() const { return texture_; }
  void set_texture(Texture* texture);
  const BlendFunc& blend_func() const { return blend_func_; }
  void set_blend_func(const BlendFunc& blend) { blend_func_ = blend; }
  bool auto_remove_on_finish() const { return auto_remove_on_finish_; }
  void set_auto_remove_on_finish(bool remove) { auto_remove_on_finish_ = remove; }
  void set_seed(uint32_t seed) { random_.seed(seed); }

  // Emitting now.
  bool active() const { return active_; }
  int particle_count() const { return static_cast<int>(particles_.size()); }
  // Stops emitting; living particles live on.
  void StopSystem();

  void Update(float dt) override;
  void Draw(Renderer* renderer) override;

 protected:
  ParticleSystem() = default;

 private:
  struct Particle {
    Point position;
    Point velocity;
    Color4F color;
    Color4F color_step;  // per second
    float size;
    float size_step;
    float rotation;
    float rotation_step;
    float radial_accel;
    float tangential_accel;
    float time_to_live;
  };
  // -1..1
  float Random();
  void Emit();
  void Advance(Particle* particle, float dt) const;

  ParticleConfig config_;
  Texture* texture_ = nullptr;
  BlendFunc blend_func_ = kBlendNormal;
  bool auto_remove_on_finish_ = true;
  bool active_ = true;
  float elapsed_ = 0;
  float emit_counter_ = 0;
  std::vector<Particle> particles_;
  std::mt19937 random_{kDefaultSeed};
};

}  // namespace engine
