/*
 * Finds a picture for each state by name and hands the results to InitWithImages of the base
 * class, which does the rest.
 */
#include "engine/scene/menuitemimage.h"

#include "engine/base/create.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

Sprite* PictureNamed(const std::string& name) {
  // Null is a valid result: a state without a picture falls back to the normal one in shown_image.
  if (name.empty()) return nullptr;
  if (SpriteFrame* frame = SpriteFrameCache::SharedInstance()->FindSpriteFrame(name)) {
    return Sprite::CreateWithSpriteFrame(frame);
  }
  // Asked only after the cache, so a frame wins over a file of the same name.
  if (FileUtils::SharedInstance()->IsFileExist(name)) return Sprite::create(name);
  // Reached when neither exists; this lookup by frame name is what gets the missing name recorded.
  return Sprite::CreateWithSpriteFrameName(name);
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
  return InitAndAutoreleaseWith(new MenuItemImage(), [&](MenuItemImage* item) {
    return item->InitWithNames(normal, selected, disabled, std::move(callback));
  });
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
  return create(normal, selected, "", std::move(callback));
}

bool MenuItemImage::InitWithNames(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, Callback callback) {
  return InitWithImages(PictureNamed(normal), PictureNamed(selected), PictureNamed(disabled),
                        std::move(callback));
}

}  // namespace engine
