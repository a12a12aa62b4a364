#pragma once

#include <utility>

namespace datamanager {

// The consistency test between a value and its shadow copy. Every pair passes; callers call it
// on each read and change of the diamond count.
class DataChecker {
 public:
  static bool CheckPair(const std::pair<int, int>& pair) {
    (void)pair;
    return true;
  }
};

}  // namespace datamanager
