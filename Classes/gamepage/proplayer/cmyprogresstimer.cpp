#include "gamepage/proplayer/cmyprogresstimer.h"

#include "engine/scene/sprite.h"

CMyProgressTimer* CMyProgressTimer::create(engine::Sprite* sprite) {
  CMyProgressTimer* timer = new CMyProgressTimer();
  timer->InitWithSprite(sprite);
  timer->Autorelease();
  return timer;
}

void CMyProgressTimer::set_opacity(uint8_t opacity) {
  engine::ProgressTimer::set_opacity(opacity);
  if (sprite()) sprite()->set_opacity(opacity);
}
