/*
 * Packs a usage note into one string for the Java bridge; id 7 without a text goes out as
 * "0007[[[[]]]]-".
 */
#include "util/jniutil/analysisutil.h"

#include <cstdio>

#include "util/jniutil/jniutil.h"

namespace util {
namespace analysisutil {

void AnalysisUtil::Note(int id, const std::string& text) {
  char number[16];
  std::snprintf(number, sizeof number, "%04d", id);
  jniutil::CppCallJavaMethod(0, "ss", std::string(number) + "[[[[]]]]" + text);
}

void AnalysisUtil::Note(int id) {
  Note(id, "-");
}

}  // namespace analysisutil
}  // namespace util
