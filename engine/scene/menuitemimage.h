#pragma once

#include <string>

#include "engine/scene/menuitemsprite.h"

namespace engine {

// A picture menu item made from names: each name is a frame of the sprite-frame cache or, when
// the cache has no such frame, an image file. An empty name means no picture for that state; a
// name found nowhere is recorded as a missing frame.
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled = "", Callback callback = nullptr);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               Callback callback);
  bool InitWithNames(const std::string& normal, const std::string& selected,
                     const std::string& disabled, Callback callback);

 protected:
  MenuItemImage() = default;
};

}  // namespace engine
