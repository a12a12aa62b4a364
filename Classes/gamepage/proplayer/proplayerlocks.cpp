// Handcuff locks: choosing the cell a lock lands on and locking it.
#include "gamepage/proplayer/locktargets.h"
#include "gamepage/proplayer/proplayer.h"

void PropLayer::GetLockInfo(HandCuffInfo* info) {
  Cell cell(0, 0);
  LockTargets::Choose(*this, &cell);
  info->x = cell.first;
  info->y = cell.second;
}

void PropLayer::LockPropWithInfo(HandCuffInfo* info) {
  props_[info->x][info->y]->Lock();
  if (info->is_strong) {
    GetLockInfo(info);
    props_[info->x][info->y]->Lock();
  }
}
