/*
 * Keeps the coin count in memory as a pair and writes each change through to storage. DoInit loads
 * the count and derives the second number from it; reading and changing hand the pair to
 * DataChecker first. AddCoinNum and SubCoinNum move both numbers by the same amount and then save,
 * which also tells the observers.
 */
#include "data/coinmanager.h"

#include "data/datachecker.h"
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "data/textnumber.h"
#include "engine/core/notificationcenter.h"
#include "shell/notificationnames.h"
#include "engine/core/services.h"

namespace datamanager {

std::pair<int, int> CoinManager::coin_num_;

namespace {

const engine::Services::ResetRegistration kReset(&CoinManager::Reset);

}  // namespace

void CoinManager::Reset() {
  coin_num_ = std::pair<int, int>();
}

void CoinManager::DoInit() {
  coin_num_.first = ReaderWriter::LoadIntegerFromXML(kCoinKey, 0);
  coin_num_.second = data::WrappingSub(coin_num_.first, 1);
}

int CoinManager::GetCoinNum() {
  DataChecker::CheckPair(coin_num_);
  return coin_num_.first;
}

void CoinManager::AddCoinNum(int n) {
  DataChecker::CheckPair(coin_num_);
  coin_num_.first = data::WrappingAdd(coin_num_.first, n);
  coin_num_.second = data::WrappingAdd(coin_num_.second, n);
  SaveCurCoinNumber();
}

void CoinManager::SubCoinNum(int n) {
  DataChecker::CheckPair(coin_num_);
  coin_num_.first = data::WrappingSub(coin_num_.first, n);
  coin_num_.second = data::WrappingSub(coin_num_.second, n);
  SaveCurCoinNumber();
}

void CoinManager::SaveCoinNum(int n) {
  // Goes through the difference so that the pair is checked and moves together: with 10 held and n
  // = 25, 15 is added and (10, 9) becomes (25, 24).
  AddCoinNum(data::WrappingSub(n, GetCoinNum()));
}

void CoinManager::SaveCurCoinNumber() {
  ReaderWriter::SaveIntegerToXML(kCoinKey, coin_num_.first);
  ReaderWriter::SaveIntegerToXML(kDMTotalKey, get_check_num());
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kDiamondChangeName);
  ReaderWriter::Flush();
}

}  // namespace datamanager
