/*
 * Collects texts in order and joins them; the int and C-string overloads convert and pass on to
 * the std::string one.
 */
#include "util/paramvaluelist.h"

namespace util {

ParamValueList& ParamValueList::Append(int value) {
  return Append(std::to_string(value));
}

// Null is kept as an empty element, so later positions do not shift.
ParamValueList& ParamValueList::Append(const char* value) {
  return Append(std::string(value ? value : ""));
}

ParamValueList& ParamValueList::Append(const std::string& value) {
  values_.push_back(value);
  return *this;
}

std::string ParamValueList::ToString() const {
  std::string joined;
  for (size_t i = 0; i < values_.size(); ++i) {
    if (i > 0) joined += kSeparator;
    joined += values_[i];
  }
  return joined;
}

}  // namespace util
