#pragma once

#include "engine/scene/layer.h"

namespace engine {
class LabelTTF;
}

// The small panel the level map shows for a chest's reward: the diamonds, the energy and the
// active skill it unlocks for a witch.
class CAwardDialog : public engine::Layer {
 public:
  struct AwardInfo {
    AwardInfo() = default;
    AwardInfo(int diamonds, int energy, int witch, int skill)
        : diamonds(diamonds), energy(energy), witch(witch), skill(skill) {}
    int diamonds = 0;
    int energy = 0;
    int witch = 0;  // witch index
    int skill = 0;  // active skill index, 0 to 2
  };

  static CAwardDialog* create(const AwardInfo& info);
  bool init(const AwardInfo& info);
  using engine::Layer::init;

  engine::LabelTTF* diamond_label() const { return diamond_label_; }
  engine::LabelTTF* energy_label() const { return energy_label_; }
  engine::LabelTTF* unlock_label() const { return unlock_label_; }

 private:
  CAwardDialog() = default;

  engine::LabelTTF* diamond_label_ = nullptr;
  engine::LabelTTF* energy_label_ = nullptr;
  engine::LabelTTF* unlock_label_ = nullptr;
};
