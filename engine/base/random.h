#pragma once

namespace engine {

// The process's one stream of random numbers, over the C library's 48-bit generator
// (srand48/lrand48). The desktop host seeds it from --seed, a board seeds it with its own seed,
// and every draw of the game goes through here, so a seed gives the same values in the same order
// wherever they are drawn. (Particle systems keep a stream of their own: their sparkle must not
// move the game's numbers.)
class Random {
 public:
  static void Seed(long seed);
  // A whole number from 0 to 2^31 - 1.
  static long Next();
  // A whole number from 0 to n - 1, for n > 0: Next() modulo n.
  static int Below(int n);
};

}  // namespace engine
