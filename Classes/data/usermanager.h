#pragma once

#include <string>

namespace datamanager {

// The generated player name.
class UserManager {
 public:
  // Loads the name; makes and stores a new one when there is none yet.
  static void DoInit();
  // Back to the values before DoInit; runs with every reset of the engine's services.
  static void Reset();
  static std::string GetTheUserName() { return user_name_; }

  static std::string user_name_;
};

}  // namespace datamanager
