#pragma once

#include <string>

#include "engine/base/rect.h"
#include "engine/render/blendfunc.h"
#include "engine/scene/node.h"

namespace engine {

class SpriteBatch;
class SpriteFrame;
class Texture;

// A picture: a rectangle of a texture, normally a sprite frame. Anchored at its centre; its
// content size is the frame's size. The node's colour and opacity tint it.
//
// A sprite whose frame or image is missing is still made: it shows nothing, has no size and the
// miss is in MissingAssets.
class Sprite : public Node {
 public:
  // An empty sprite (no texture).
  static Sprite* create();
  // The whole image file.
  static Sprite* create(const std::string& filename);
  static Sprite* CreateWithSpriteFrame(SpriteFrame* frame);
  // A frame of the sprite-frame cache.
  static Sprite* CreateWithSpriteFrameName(const std::string& frame_name);
  // A rectangle (pixels, origin top-left) of a texture.
  static Sprite* CreateWithTexture(Texture* texture, const Rect& rect);
  static Sprite* CreateWithTexture(Texture* texture);
  ~Sprite() override;

  bool init() override;
  virtual bool InitWithSpriteFrame(SpriteFrame* frame);
  virtual bool InitWithTexture(Texture* texture, const Rect& rect);

  // The frame shown (null for sprites made from a texture rectangle).
  SpriteFrame* display_frame() const { return frame_; }
  virtual void set_display_frame(SpriteFrame* frame);
  // Shows a frame of the cache; a missing name is recorded and the picture stays.
  void set_display_frame_name(const std::string& frame_name);
  bool IsFrameDisplayed(const SpriteFrame* frame) const;

  Texture* texture() const { return texture_; }
  const Rect& texture_rect() const { return texture_rect_; }
  // Shows another rectangle of the same texture; the content size follows it.
  void set_texture_rect(const Rect& rect);
  // Shows a rectangle of a texture and no frame; a null texture leaves the sprite empty.
  void set_texture(Texture* texture, const Rect& rect);

  bool flip_x() const { return flip_x_; }
  void set_flip_x(bool flip) { flip_x_ = flip; }
  bool flip_y() const { return flip_y_; }
  void set_flip_y(bool flip) { flip_y_ = flip; }
  const BlendFunc& blend_func() const { return blend_func_; }
  void set_blend_func(const BlendFunc& blend) { blend_func_ = blend; }

  // The batch this sprite is drawn by (the nearest SpriteBatch ancestor), or null.
  SpriteBatch* batch() const;

  void Draw(Renderer* renderer) override;

 protected:
  Sprite() = default;
  void OnChildAdded(Node* child) override;

 private:
  void SetTexture(Texture* texture);

  SpriteFrame* frame_ = nullptr;
  Texture* texture_ = nullptr;
  Rect texture_rect_;
  bool flip_x_ = false;
  bool flip_y_ = false;
  BlendFunc blend_func_ = kBlendNormal;
};

}  // namespace engine
