/*
 * Draws from the C library's process-wide generator, so seeding restarts the sequence for every
 * caller.
 */
#include "engine/base/random.h"

#include <cstdlib>

namespace engine {

void Random::Seed(long seed) {
  srand48(seed);
}

long Random::Next() {
  return lrand48();
}

int Random::Below(int n) {
  return static_cast<int>(lrand48() % n);
}

}  // namespace engine
