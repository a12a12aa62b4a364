/*
 * Converts text to numbers through the C library, writing the result only on success, and makes
 * strings printable for messages.
 */
#include "engine/base/textparse.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

bool ParseWholeNumber(const std::string& text, long* out) {
  if (text.empty()) return false;
  // strtol never clears errno, so a value left by an earlier call would reject good text.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  *out = value;
  return true;
}

bool ParseNumber(const std::string& text, double* out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod reads "inf" and "nan" without an error, hence the finite check.
  if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
  *out = value;
  return true;
}

std::string EscapedControls(const std::string& text) {
  std::string out;
  for (char c : text) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control
    // character.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      // Room for a backslash, x, two hex digits and the terminator: a newline becomes \x0a.
      char escaped[5];
      std::snprintf(escaped, sizeof(escaped), "\\x%02x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Quoted(const std::string& value) {
  return "'" + EscapedControls(value) + "'";
}

}  // namespace engine
