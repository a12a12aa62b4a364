#pragma once

#include <string>

// Usage notes sent to the Java side (bridge command 0, signature "ss").
namespace util {
namespace analysisutil {

class AnalysisUtil {
 public:
  // Sends the id formatted "%04d" and the text, joined by "[[[[]]]]".
  static void Note(int id, const std::string& text);
  // The same with the text "-".
  static void Note(int id);
};

}  // namespace analysisutil
}  // namespace util
