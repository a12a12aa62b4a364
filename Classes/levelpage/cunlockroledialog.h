#pragma once

#include "engine/scene/layercolor.h"

namespace engine {
class LabelTTF;
}

// The small message the level map shows about a witch: that she was just won, or that the
// witch before her must be won first.
class CUnlockRoleDialog : public engine::LayerColor {
 public:
  enum Process { kUnlocked = 0, kFormerLocked = 1 };

  // Null (logged) for a witch outside 0 to 4, or witch 0 with kFormerLocked.
  static CUnlockRoleDialog* create(int witch, int process);
  bool init(int witch, int process);

  engine::LabelTTF* first_line() const { return first_line_; }
  engine::LabelTTF* second_line() const { return second_line_; }

 private:
  CUnlockRoleDialog() = default;
  using engine::LayerColor::init;

  engine::LabelTTF* first_line_ = nullptr;
  engine::LabelTTF* second_line_ = nullptr;
};
