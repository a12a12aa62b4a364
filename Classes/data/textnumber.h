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

}  // namespace data
