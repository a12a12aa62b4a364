#pragma once

namespace datamanager {

// The first-start guidance (guided first battle, first upgrade) and the second-battle guide.
class FirstGameManager {
 public:
  static void DoInit();
  // Back to the values before DoInit; runs with every reset of the engine's services.
  static void Reset();
  static bool IsFirstStart() { return is_first_start_; }
  static bool IsSecondStart() { return is_second_start_; }
  // In memory only.
  static void SetIsFirstStart(bool b) { is_first_start_ = b; }
  // Stored at once.
  static void SetIsSecondStart(bool b);
  // The first-start diamond present was given: the stored first-start flag goes off.
  static void HasPresentDiamond();

  static bool is_first_start_;
  static bool is_second_start_;
};

}  // namespace datamanager
