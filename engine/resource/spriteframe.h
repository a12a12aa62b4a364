#pragma once

#include <string>

#include "engine/base/rect.h"
#include "engine/base/ref.h"

namespace engine {

class Texture;

// A rectangle of a texture (pixels, origin top-left) shown by a sprite. Frames are never rotated
// or trimmed: the content size is the rectangle's size.
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(Texture* texture, const Rect& rect);
  // The whole image file as one frame; null when it is missing.
  static SpriteFrame* CreateWithFile(const std::string& filename);
  ~SpriteFrame() override;

  Texture* texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Size original_size() const { return rect_.size; }
  // The cache name, when the frame came from a frame list.
  const std::string& name() const { return name_; }
  void set_name(const std::string& name) { name_ = name; }

 private:
  SpriteFrame() = default;

  Texture* texture_ = nullptr;
  Rect rect_;
  std::string name_;
};

}  // namespace engine
