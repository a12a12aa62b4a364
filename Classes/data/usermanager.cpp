/*
 * Keeps a generated player name between runs: DoInit reads the stored one or makes and saves a new
 * one, while Reset empties just the copy in memory.
 */
#include "data/usermanager.h"

#include <cstdlib>

#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/base/random.h"
#include "engine/core/services.h"

namespace datamanager {

std::string UserManager::user_name_;

namespace {

const engine::Services::ResetRegistration kReset(&UserManager::Reset);

}  // namespace

void UserManager::Reset() {
  user_name_.clear();
}

void UserManager::DoInit() {
  user_name_ = ReaderWriter::LoadStringFromXML(kUserNameKey, kNoUserName);
  if (user_name_ != kNoUserName) return;
  user_name_ = static_cast<char>('a' + engine::Random::Below(26));
  // Five more characters, a digit or a letter at even odds, make six in all, such as k3f09a.
  for (int i = 0; i < 5; ++i) {
    bool digit = engine::Random::Below(2) == 1;
    user_name_ += digit ? static_cast<char>('0' + engine::Random::Below(10))
                        : static_cast<char>('a' + engine::Random::Below(26));
  }
  ReaderWriter::SaveStringToXML(kUserNameKey, user_name_);
  ReaderWriter::Flush();
}

}  // namespace datamanager
