#pragma once

#include <string>
#include <vector>

#include "engine/base/rect.h"
#include "engine/render/blendfunc.h"
#include "engine/render/vertex.h"
#include "engine/scene/labelprotocol.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

// A text drawn from a character map: a picture of equal cells, left to right then top to
// bottom, the first cell showing `start_char` and each next cell the next character code. The
// content size is one cell wide per character and one cell high; a character outside the map
// leaves its cell empty. The character map is an image file, or a frame of the sprite-frame cache
// of that name. Anchored at its lower-left corner; colour and opacity tint it.
class LabelAtlas : public Node, public LabelProtocol {
 public:
  static LabelAtlas* create(const std::string& text, const std::string& char_map_file,
                            int item_width, int item_height, int start_char);
  ~LabelAtlas() override;

  bool InitWithString(const std::string& text, const std::string& char_map_file, int item_width,
                      int item_height, int start_char);

  void set_string(const std::string& text) override;
  const std::string& string() const override { return text_; }

  int item_width() const { return item_width_; }
  int item_height() const { return item_height_; }
  int start_char() const { return start_char_; }
  // Null when the character map is missing.
  Texture* texture() const { return texture_; }
  const BlendFunc& blend_func() const { return blend_func_; }
  void set_blend_func(const BlendFunc& blend) { blend_func_ = blend; }
  // The cells drawn (characters inside the map).
  int glyph_count() const { return static_cast<int>(glyphs_.size()); }

  void Draw(Renderer* renderer) override;

 protected:
  LabelAtlas() = default;

 private:
  // One drawn character: its place in the label and its texture coordinates.
  struct Glyph {
    float x;
    Point tex_min;
    Point tex_max;
  };
  void UpdateGlyphs();

  std::string text_;
  Texture* texture_ = nullptr;
  Rect map_rect_;  // the character map within the texture, pixels, origin top-left
  int item_width_ = 0;
  int item_height_ = 0;
  int start_char_ = 0;
  std::vector<Glyph> glyphs_;
  BlendFunc blend_func_ = kBlendNormal;
};

}  // namespace engine
