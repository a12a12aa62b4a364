/*
 * Builds a button from two sprite frames and places the pressed picture so that it scales about
 * the button's middle.
 */
#include "util/menuutil.h"

#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "util/spriteutil.h"

namespace MenuUtil {

engine::MenuItemSprite* GetItem(const std::string& normal, const std::string& selected,
                                float pressed_scale, engine::MenuItem::Callback callback) {
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(
      SpriteUtil::GetSprite(normal), SpriteUtil::GetSprite(selected), std::move(callback));
  engine::Node* pressed = item->selected_image();
  // For a button of 100 by 60 the pressed picture's centre goes to (50, 30), whatever its own
  // size.
  const engine::Size size = item->content_size();
  pressed->set_anchor_point(engine::Point(0.5f, 0.5f));
  pressed->set_position(size.width / 2, size.height / 2);
  pressed->set_scale(pressed_scale);
  return item;
}

}  // namespace MenuUtil
