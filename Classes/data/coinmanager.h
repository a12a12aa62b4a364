#pragma once

#include <utility>

namespace datamanager {

// The diamonds held, cached with a shadow copy (always the count minus 1).
class CoinManager {
 public:
  static void DoInit();
  // Back to the values before DoInit; runs with every reset of the engine's services.
  static void Reset();
  static int GetCoinNum();
  static void AddCoinNum(int n);
  static void SubCoinNum(int n);
  // Sets the count to n.
  static void SaveCoinNum(int n);
  // Stores the count and its check value, posts "kDiamondChangeName", flushes.
  static void SaveCurCoinNumber();

  static std::pair<int, int> coin_num_;
};

}  // namespace datamanager
