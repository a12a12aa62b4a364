#pragma once

#include <climits>
#include <cstdlib>

namespace data {

// The C library's integer reading of a text (leading blanks, a sign, leading digits; 0 when
// there are none), kept within the range of int instead of overflowing.
inline int ParseLeadingInt(const char* text) {
  long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// a + b and a - b in 32-bit two's complement: counts read from a damaged settings file wrap
// around instead of overflowing.
inline int WrappingAdd(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
inline int WrappingSub(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

}  // namespace data
