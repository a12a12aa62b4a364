/*
 * Holds the two guidance flags in memory and in the store. DoInit loads them, and the setters then
 * differ in whether they change the memory copy, the stored one or both.
 */
#include "data/firstgamemanager.h"

#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/core/services.h"

namespace datamanager {

bool FirstGameManager::is_first_start_ = true;
bool FirstGameManager::is_second_start_ = true;

namespace {

const engine::Services::ResetRegistration kReset(&FirstGameManager::Reset);

}  // namespace

void FirstGameManager::Reset() {
  is_first_start_ = true;
  is_second_start_ = true;
}

void FirstGameManager::DoInit() {
  is_first_start_ = ReaderWriter::LoadBooleanFromXML(kIsFirstKey, true);
  is_second_start_ = ReaderWriter::LoadBooleanFromXML(kIsSecondKey, true);
}

void FirstGameManager::SetIsSecondStart(bool b) {
  is_second_start_ = b;
  ReaderWriter::SaveBooleanToXML(kIsSecondKey, b);
  ReaderWriter::Flush();
}

// The flag is saved before get_check_num, which reads it back from the store. The copy in memory
// is untouched, so IsFirstStart keeps its answer for this run.
void FirstGameManager::HasPresentDiamond() {
  ReaderWriter::SaveBooleanToXML(kIsFirstKey, false);
  ReaderWriter::SaveIntegerToXML(kDMTotalKey, get_check_num());
  ReaderWriter::Flush();
}

}  // namespace datamanager
