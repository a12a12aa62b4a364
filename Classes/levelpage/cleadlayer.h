#pragma once

#include "engine/scene/layer.h"

// The first-time hint over the level map of a new player: a pointing arrow at the first level and
// the first witch saying "Click". The map removes it when a level is entered.
class CLeadLayer : public engine::Layer {
 public:
  static CLeadLayer* create();
  bool init() override;

 private:
  CLeadLayer() = default;
};
