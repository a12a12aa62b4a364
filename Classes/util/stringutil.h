#ifndef COVEN_UTIL_STRINGUTIL_H_
#define COVEN_UTIL_STRINGUTIL_H_

#include <string>

namespace util {

// printf-style text, of any length: asset names built from numbers, numbers for labels.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace util

#endif  // COVEN_UTIL_STRINGUTIL_H_
