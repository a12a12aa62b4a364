#pragma once

#include "engine/scene/progresstimer.h"

// A progress bar that fades: its opacity goes to its picture, which the plain bar leaves alone.
class CMyProgressTimer : public engine::ProgressTimer {
 public:
  static CMyProgressTimer* create(engine::Sprite* sprite);

  void set_opacity(uint8_t opacity) override;

 private:
  CMyProgressTimer() = default;
};
