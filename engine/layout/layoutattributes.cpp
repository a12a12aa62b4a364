/*
 * Keeps an element's attributes as plain strings and converts one only when a typed read asks for
 * it. Each read looks the name up through the same linear search, then parses the entire string.
 * Numbers and colour components share one parser, so both take leading blanks and a plus sign and
 * refuse trailing text. A failed parse is logged with the attribute's name and never reaches the
 * caller as a half-read value.
 */
#include "engine/layout/layoutattributes.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <type_traits>

#include "engine/base/log.h"

namespace engine {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T* value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  // from_chars takes no plus sign, so it is skipped here and "+5" reads as 5.
  if (begin < end && *begin == '+') ++begin;
  if constexpr (std::is_floating_point_v<T>) {
    // Read by strtof: the browser build's C++ library has no floating-point from_chars. The forms
    // strtof takes beyond plain decimals (leading blanks, a second sign, hexadecimal) are refused.
    const std::string number(begin, end);
    // The empty case needs its own test: strtof would consume nothing, stop at the end of the text
    // and pass as 0.
    if (number.empty() || std::isspace(static_cast<unsigned char>(number[0])) ||
        number[0] == '+' || number.find_first_of("xX") != std::string::npos) {
      return false;
    }
    char* stop = nullptr;
    // strtof sets errno only on failure, so an older ERANGE would otherwise refuse a good number.
    errno = 0;
    const float parsed = std::strtof(number.c_str(), &stop);
    if (errno == ERANGE || stop != number.c_str() + number.size()) return false;
    *value = parsed;
    return true;
  } else {
    const auto result = std::from_chars(begin, end, *value);
    return result.ec == std::errc() && result.ptr == end;
  }
}

void LogBadValue(const char* name, const std::string& value) {
  Log(LogPriority::kWarn, "layout: attribute %s=\"%s\" is not valid", name, value.c_str());
}

}  // namespace

void LayoutAttributes::Add(std::string name, std::string value) {
  values_.emplace_back(std::move(name), std::move(value));
}

const std::string* LayoutAttributes::Find(const char* name) const {
  // Add keeps duplicates, so the first entry of a repeated name wins.
  for (const auto& entry : values_) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

std::string LayoutAttributes::Text(const char* name, const std::string& fallback) const {
  const std::string* value = Find(name);
  return value ? *value : fallback;
}

float LayoutAttributes::Float(const char* name, float fallback) const {
  const std::string* value = Find(name);
  if (!value) return fallback;
  float parsed = 0;
  if (ParseNumber(*value, &parsed)) return parsed;
  LogBadValue(name, *value);
  return fallback;
}

int LayoutAttributes::Int(const char* name, int fallback) const {
  const std::string* value = Find(name);
  if (!value) return fallback;
  int parsed = 0;
  if (ParseNumber(*value, &parsed)) return parsed;
  LogBadValue(name, *value);
  return fallback;
}

bool LayoutAttributes::Bool(const char* name, bool fallback) const {
  const std::string* value = Find(name);
  if (!value) return fallback;
  if (*value == "true" || *value == "1") return true;
  if (*value == "false" || *value == "0") return false;
  LogBadValue(name, *value);
  return fallback;
}

Color3B LayoutAttributes::Color(const char* name, const Color3B& fallback) const {
  const std::string* value = Find(name);
  if (!value) return fallback;
  int parts[3] = {0, 0, 0};
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t comma = value->find(',', start);
    const bool last = i == 2;
    // Only the third part may lack a comma after it, so "1,2" and "1,2,3,4" are both refused. For
    // "255,0,16" the parts start at 0, 4 and 6; the last length is huge and substr cuts it at the
    // end.
    if (last != (comma == std::string::npos) ||
        !ParseNumber(value->substr(start, comma - start), &parts[i]) || parts[i] < 0 ||
        parts[i] > 255) {
      LogBadValue(name, *value);
      return fallback;
    }
    start = comma + 1;
  }
  return Color3B(static_cast<uint8_t>(parts[0]), static_cast<uint8_t>(parts[1]),
                 static_cast<uint8_t>(parts[2]));
}

}  // namespace engine
