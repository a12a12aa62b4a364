#pragma once

#include <string>

#include "engine/base/color.h"

namespace engine {

// The settings of one particle emitter as a particle file gives them (see engine/FORMATS.md).
// Every value defaults as that format says; values that are not finite numbers are ignored and
// max_particles is held to 0..100000.
struct ParticleConfig {
  std::string texture;
  int max_particles = 100;
  float duration = 0;
  float emission_rate = 0;
  float lifespan = 0;
  float lifespan_variance = 0;
  float angle = 0;
  float angle_variance = 0;
  float speed = 0;
  float speed_variance = 0;
  float gravity_x = 0;
  float gravity_y = 0;
  float radial_accel = 0;
  float radial_accel_variance = 0;
  float tangential_accel = 0;
  float tangential_accel_variance = 0;
  float source_variance_x = 0;
  float source_variance_y = 0;
  float start_size = 0;
  float start_size_variance = 0;
  float end_size = 0;
  float end_size_variance = 0;
  float start_spin = 0;
  float start_spin_variance = 0;
  float end_spin = 0;
  float end_spin_variance = 0;
  Color4F start_color;
  Color4F start_color_variance{0, 0, 0, 0};
  Color4F end_color;
  Color4F end_color_variance{0, 0, 0, 0};
  bool additive = false;

  // Reads a particle file; false (recorded missing or logged as malformed) when it cannot.
  static bool ReadFromFile(const std::string& filename, ParticleConfig* config);
  // Reads the document text itself.
  static bool ReadFromString(const std::string& xml, ParticleConfig* config);
};

}  // namespace engine
