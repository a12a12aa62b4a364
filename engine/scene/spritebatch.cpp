/*
 * Keeps one texture for a subtree of sprites and checks added children against it. The sprites
 * still draw themselves: Sprite::Draw finds the batch through its ancestors and uses the batch's
 * blend function instead of its own.
 */
#include "engine/scene/spritebatch.h"

#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"
#include "engine/scene/sprite.h"

namespace engine {

SpriteBatch* SpriteBatch::create(const std::string& image_file, unsigned capacity) {
  return CreateWithTexture(TextureCache::SharedInstance()->AddImage(image_file), capacity);
}

SpriteBatch* SpriteBatch::CreateWithTexture(Texture* texture, unsigned capacity) {
  return InitAndAutoreleaseWith(new SpriteBatch(), [&](SpriteBatch* batch) {
    return batch->InitWithTexture(texture, capacity);
  });
}

SpriteBatch::~SpriteBatch() {
  if (texture_) texture_->Release();
}

bool SpriteBatch::InitWithTexture(Texture* texture, unsigned capacity) {
  if (!Node::init()) return false;
  // A missing texture still gives a batch (the miss is recorded); it draws nothing of its own.
  texture_ = texture;
  if (texture_) texture_->Retain();
  capacity_ = capacity;
  return true;
}

// Walks the whole subtree, and one misfit fails it all. A sprite without a texture passes, since
// it draws nothing; a null node fails the cast.
bool SpriteBatch::Accepts(const Node* node) const {
  const auto* sprite = dynamic_cast<const Sprite*>(node);
  if (sprite == nullptr) return false;
  if (sprite->texture() != nullptr && sprite->texture() != texture_) return false;
  for (const Node* child : node->children()) {
    if (!Accepts(child)) return false;
  }
  return true;
}

// Only reports: a refused child is not removed here.
void SpriteBatch::OnChildAdded(Node* child) {
  if (!Accepts(child)) {
    Log(LogPriority::kError, "SpriteBatch: child is not a sprite of the batch's texture");
    COVEN_ASSERT(false);
  }
}

}  // namespace engine
