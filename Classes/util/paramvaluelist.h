#pragma once

#include <string>
#include <vector>

namespace util {

// An ordered list of texts filled into message templates; numbers are kept in decimal form.
class ParamValueList {
 public:
  // Joins the elements when the list is written out as one text.
  static constexpr const char* kSeparator = "[[[[]]]]";

  ParamValueList& Append(int value);
  ParamValueList& Append(const char* value);
  ParamValueList& Append(const std::string& value);

  const std::vector<std::string>& values() const { return values_; }
  std::string ToString() const;

 private:
  std::vector<std::string> values_;
};

}  // namespace util
