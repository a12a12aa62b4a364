/*
 * Answers the confirm and cancel calls of a spending dialog: both play a sound and hide it, and
 * the result goes out as a notification.
 */
#include "util/querylayer.h"

#include "data/coinmanager.h"
#include "engine/base/keepalive.h"
#include "engine/core/notificationcenter.h"
#include "shell/notificationnames.h"
#include "util/musicutil.h"

bool QueryLayer::init(const engine::Color4B& colour) {
  return ModalDialog::init(colour);
}

void QueryLayer::SureConsume(engine::Ref*) {
  engine::KeepAlive keep(this);
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  HideAllLayers();
  const int cost = GetDiamondCost();
  // The dialog is already hidden here, so a refusal closes it too. A cost of 0 passes with an
  // empty purse and posts the result.
  if (cost < 0 || datamanager::CoinManager::GetCoinNum() < cost) return;
  datamanager::CoinManager::SubCoinNum(cost);
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kQueryPayResultName, 1);
}

void QueryLayer::CancelConsume(engine::Ref*) {
  engine::KeepAlive keep(this);
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  HideAllLayers();
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kQueryPayResultName);
}

void QueryLayer::HideAllLayers() {
  set_visible(false);
}
