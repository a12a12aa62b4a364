/*
 * Wraps a sprite in a progress bar and passes each opacity change on to that sprite, if the bar
 * has one.
 */
#include "gamepage/proplayer/cmyprogresstimer.h"

#include "engine/base/create.h"
#include "engine/scene/sprite.h"

CMyProgressTimer* CMyProgressTimer::create(engine::Sprite* sprite) {
  return engine::InitAndAutoreleaseWith(new CMyProgressTimer(), [&](CMyProgressTimer* timer) { return timer->InitWithSprite(sprite); });
}

void CMyProgressTimer::set_opacity(uint8_t opacity) {
  engine::ProgressTimer::set_opacity(opacity);
  if (sprite()) sprite()->set_opacity(opacity);
}
