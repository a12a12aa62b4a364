#pragma once

#include <string>

#include "engine/scene/menuitem.h"

namespace engine {
class MenuItemSprite;
}

// Menu items made from frames of the sprite-frame cache.
namespace MenuUtil {

// A button showing `normal`, and while pressed `selected` at `pressed_scale` of its size, kept
// centred on the button.
engine::MenuItemSprite* GetItem(const std::string& normal, const std::string& selected,
                                float pressed_scale, engine::MenuItem::Callback callback);

}  // namespace MenuUtil
