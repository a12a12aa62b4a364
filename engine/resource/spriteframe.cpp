/*
 * Makes frames that hold a reference to their texture until they are destroyed, so it outlives
 * them even after TextureCache drops it. CreateWithFile loads through that cache, so frames of one
 * filename share a texture while it stays cached.
 */
#include "engine/resource/spriteframe.h"

#include "engine/base/create.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  if (texture == nullptr) return nullptr;
  SpriteFrame* frame = new SpriteFrame();
  frame->texture_ = texture;
  texture->Retain();
  frame->rect_ = rect;
  return Autoreleased(frame);
}

SpriteFrame* SpriteFrame::CreateWithFile(const std::string& filename) {
  Texture* texture = TextureCache::SharedInstance()->AddImage(filename);
  if (texture == nullptr) return nullptr;
  SpriteFrame* frame = create(texture, Rect(Point(), texture->content_size()));
  frame->set_name(filename);
  return frame;
}

SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->Release();
}

}  // namespace engine
