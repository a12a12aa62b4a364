#ifndef COVEN_GAMEPAGE_BATTLESTANDINS_H_
#define COVEN_GAMEPAGE_BATTLESTANDINS_H_

#include <string>
#include <vector>

#include "engine/scene/layercolor.h"

namespace engine {
class Menu;
}

// A plain stand-in for the pause menu and the results board while they are built beside the
// battle: a dark panel with a title and one button per notification it posts.
class StandInOverlay : public engine::LayerColor {
 public:
  struct Button {
    std::string picture;
    std::string notification;
  };
  static StandInOverlay* create(const engine::Color4B& colour, const std::string& title,
                                const std::vector<Button>& buttons);
  engine::Menu* menu() const { return menu_; }

 private:
  StandInOverlay() = default;
  engine::Menu* menu_ = nullptr;  // borrowed: a child
};

#endif  // COVEN_GAMEPAGE_BATTLESTANDINS_H_
