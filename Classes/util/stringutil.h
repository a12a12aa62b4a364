#pragma once

#include <string>

namespace util {

// printf-style text, of any length: asset names built from numbers, numbers for labels.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace util
