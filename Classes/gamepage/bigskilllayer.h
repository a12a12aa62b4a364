#pragma once

#include "engine/scene/layer.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// The banner that slides in from the caster's edge for 1.7 s when a side casts an active skill:
// the caster's picture and an open book with the skill's icon, level and name. Each side keeps
// one banner and shows it again for every cast; a cast while it is out restarts it.
class BigSkillLayer : public engine::Layer {
 public:
  static constexpr int kZOrder = 10004;
  // How far the banner travels, in design units, and its timing.
  static constexpr float kSlide = 520;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kHoldSeconds = 1.3f;

  bool init() override;
  // Fills the banner for witch `witch` (0 to 4), active skill `skill` (0 to 2) at level `level`
  // (0 to 3) and shows it; the sides then start the slide. Values outside those ranges are
  // logged and show nothing.
  virtual bool ShowWithWitch(int witch, int skill, int level);

  engine::Sprite* witch_sprite() const { return witch_sprite_; }
  engine::Sprite* book_sprite() const { return book_sprite_; }
  engine::Sprite* icon_sprite() const { return icon_sprite_; }
  engine::Sprite* level_badge() const { return level_badge_; }
  engine::LabelTTF* name_label() const { return name_label_; }

 protected:
  BigSkillLayer() = default;
  // Moves in by `direction` x 520 units, holds, and goes back.
  void Slide(float direction);

 private:
  engine::Sprite* witch_sprite_ = nullptr;
  engine::Sprite* book_sprite_ = nullptr;
  engine::Sprite* icon_sprite_ = nullptr;
  engine::Sprite* level_badge_ = nullptr;
  engine::LabelTTF* name_label_ = nullptr;
  engine::LabelTTF* name_shadow_ = nullptr;
};
