/*
 * Shows a rectangle of a texture as one quad, tinted by the node's colour and opacity. The
 * creation paths lead to InitWithTexture, and later changes go through SetTexture for ownership
 * and set_texture_rect for the rectangle and content size. The sprite holds its own references to
 * the frame and the texture until they are replaced or it is destroyed. Draw works out the corners
 * from this state on each call, and batch() decides whose blend function applies.
 */
#include "engine/scene/sprite.h"

#include <utility>

#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"
#include "engine/scene/spritebatch.h"

namespace engine {

Sprite* Sprite::create() {
  return InitAndAutorelease(new Sprite());
}

Sprite* Sprite::create(const std::string& filename) {
  Texture* texture = TextureCache::SharedInstance()->AddImage(filename);
  return CreateWithTexture(texture);
}

Sprite* Sprite::CreateWithSpriteFrame(SpriteFrame* frame) {
  return InitAndAutoreleaseWith(new Sprite(),
                                [frame](Sprite* s) { return s->InitWithSpriteFrame(frame); });
}

Sprite* Sprite::CreateWithSpriteFrameName(const std::string& frame_name) {
  return CreateWithSpriteFrame(SpriteFrameCache::SharedInstance()->SpriteFrameByName(frame_name));
}

Sprite* Sprite::CreateWithTexture(Texture* texture, const Rect& rect) {
  return InitAndAutoreleaseWith(new Sprite(),
                                [&](Sprite* s) { return s->InitWithTexture(texture, rect); });
}

// A null texture keeps the empty rectangle, which makes a sprite of no size that Draw skips.
Sprite* Sprite::CreateWithTexture(Texture* texture) {
  Rect rect;
  if (texture) rect.size = texture->content_size();
  return CreateWithTexture(texture, rect);
}

Sprite::~Sprite() {
  if (frame_) frame_->Release();
  if (texture_) texture_->Release();
}

bool Sprite::init() {
  return InitWithTexture(nullptr, Rect());
}

// Starts empty and then calls the virtual set_display_frame, so a subclass's override gets the
// first frame too.
bool Sprite::InitWithSpriteFrame(SpriteFrame* frame) {
  if (!InitWithTexture(nullptr, Rect())) return false;
  // A missing frame leaves an empty sprite; the miss is recorded by the cache.
  if (frame) set_display_frame(frame);
  return true;
}

bool Sprite::InitWithTexture(Texture* texture, const Rect& rect) {
  if (!Node::init()) return false;
  set_anchor_point(Point(0.5f, 0.5f));
  SetTexture(texture);
  set_texture_rect(rect);
  return true;
}

// Retains before releasing: when the same texture is set again and this sprite holds the last
// reference, the other order would destroy it.
void Sprite::SetTexture(Texture* texture) {
  if (texture) texture->Retain();
  if (texture_) texture_->Release();
  texture_ = texture;
}

// Null leaves the current picture in place. A frame of another texture than the batch's is
// reported but still set, because the assertion is a soft one.
void Sprite::set_display_frame(SpriteFrame* frame) {
  if (frame == nullptr || frame == frame_) return;
  if (SpriteBatch* b = batch()) {
    if (frame->texture() != b->texture()) {
      Log(LogPriority::kError, "Sprite: frame \"%s\" is not of its batch's texture",
          frame->name().c_str());
      COVEN_ASSERT(false);
    }
  }
  frame->Retain();
  if (frame_) frame_->Release();
  frame_ = frame;
  SetTexture(frame->texture());
  set_texture_rect(frame->rect());
}

void Sprite::set_texture(Texture* texture, const Rect& rect) {
  if (texture) {
    if (SpriteBatch* b = batch(); b && texture != b->texture()) {
      Log(LogPriority::kError, "Sprite: a texture that is not its batch's");
      COVEN_ASSERT(false);
    }
  }
  // Dropping the frame makes display_frame() return null, so the rectangle given here is not taken
  // for a frame.
  if (frame_) frame_->Release();
  frame_ = nullptr;
  SetTexture(texture);
  set_texture_rect(rect);
}

void Sprite::set_display_frame_name(const std::string& frame_name) {
  set_display_frame(SpriteFrameCache::SharedInstance()->SpriteFrameByName(frame_name));
}

// Another frame object with the same texture and rectangle counts as displayed too.
bool Sprite::IsFrameDisplayed(const SpriteFrame* frame) const {
  if (frame == nullptr) return false;
  return frame == frame_ || (frame->texture() == texture_ && frame->rect() == texture_rect_);
}

void Sprite::set_texture_rect(const Rect& rect) {
  texture_rect_ = rect;
  set_content_size(rect.size);
}

// Climbs through sprites only: in batch > sprite > sprite the innermost finds the batch, but a
// plain node in between ends the search with null. The batch test comes first because a
// SpriteBatch is not a Sprite and would end the search itself.
SpriteBatch* Sprite::batch() const {
  for (Node* p = parent(); p != nullptr; p = p->parent()) {
    if (auto* b = dynamic_cast<SpriteBatch*>(p)) return b;
    if (dynamic_cast<Sprite*>(p) == nullptr) return nullptr;
  }
  return nullptr;
}

// Checks only when this sprite is already under a batch; a tree built beforehand is checked whole
// by SpriteBatch::OnChildAdded.
void Sprite::OnChildAdded(Node* child) {
  if (SpriteBatch* b = batch()) {
    if (!b->Accepts(child)) {
      Log(LogPriority::kError, "Sprite: a child of a batched sprite is not of the batch's texture");
      COVEN_ASSERT(false);
    }
  }
}

void Sprite::Draw(Renderer* renderer) {
  if (texture_ == nullptr || texture_rect_.size.width <= 0 || texture_rect_.size.height <= 0) {
    return;
  }
  const AffineTransform& t = world_transform();
  float w = texture_rect_.size.width;
  float h = texture_rect_.size.height;
  float tw = static_cast<float>(texture_->pixels_wide());
  float th = static_cast<float>(texture_->pixels_high());
  if (tw <= 0 || th <= 0) return;
  // Texture coordinates: origin top-left of the texture.
  float u0 = texture_rect_.origin.x / tw;
  // In a texture 256 pixels wide, a rectangle at x 64 and 32 wide runs from u 0.25 to 0.375.
  float u1 = (texture_rect_.origin.x + w) / tw;
  float v0 = texture_rect_.origin.y / th;  // top edge
  float v1 = (texture_rect_.origin.y + h) / th;
  // Flipping swaps texture coordinates only, so the corners, the content size and the children
  // stay where they are.
  if (flip_x_) std::swap(u0, u1);
  if (flip_y_) std::swap(v0, v1);
  Color4B c(color(), opacity());
  Quad q;
  // Node space has y up and the texture has y down, so the bottom corners take v1, the rectangle's
  // lower edge.
  q.bottom_left = Vertex{t.Apply(Point(0, 0)), c, Point(u0, v1)};
  q.bottom_right = Vertex{t.Apply(Point(w, 0)), c, Point(u1, v1)};
  q.top_left = Vertex{t.Apply(Point(0, h)), c, Point(u0, v0)};
  q.top_right = Vertex{t.Apply(Point(w, h)), c, Point(u1, v0)};
  SpriteBatch* b = batch();
  renderer->DrawQuad(texture_, q, b ? b->blend_func() : blend_func_);
}

}  // namespace engine
