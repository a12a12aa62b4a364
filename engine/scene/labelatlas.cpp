/*
 * Draws a text as one textured quad per character, cut from a grid of equal cells. InitWithString
 * finds the picture and holds a reference to its texture, and UpdateGlyphs turns the text into
 * positions and texture coordinates. That happens at init and when the text changes; Draw only
 * walks the finished list.
 */
#include "engine/scene/labelatlas.h"

#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"
#include "engine/scene/texturedquad.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& char_map_file,
                               int item_width, int item_height, int start_char) {
  return InitAndAutoreleaseWith(new LabelAtlas(), [&](LabelAtlas* label) {
    return label->InitWithString(text, char_map_file, item_width, item_height, start_char);
  });
}

LabelAtlas::~LabelAtlas() {
  if (texture_) texture_->Release();
}

bool LabelAtlas::InitWithString(const std::string& text, const std::string& char_map_file,
                                int item_width, int item_height, int start_char) {
  if (!Node::init()) return false;
  // UpdateGlyphs divides by both sizes, so zero must not get past this point.
  if (item_width <= 0 || item_height <= 0) {
    Log(LogPriority::kError, "LabelAtlas %s: cell size %dx%d", char_map_file.c_str(), item_width,
        item_height);
    return false;
  }
  item_width_ = item_width;
  item_height_ = item_height;
  start_char_ = start_char;
  // A sprite frame of this name wins over an image file, and the cells are then counted from the
  // frame's corner within its texture. If neither is found, init still succeeds: the label keeps
  // its content size but draws nothing.
  if (SpriteFrame* frame = SpriteFrameCache::SharedInstance()->FindSpriteFrame(char_map_file)) {
    texture_ = frame->texture();
    map_rect_ = frame->rect();
  } else {
    texture_ = TextureCache::SharedInstance()->AddImage(char_map_file);
    if (texture_) map_rect_ = Rect(Point(), texture_->content_size());
  }
  if (texture_) texture_->Retain();
  text_ = text;
  UpdateGlyphs();
  return true;
}

void LabelAtlas::set_string(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  UpdateGlyphs();
}

void LabelAtlas::UpdateGlyphs() {
  glyphs_.clear();
  set_content_size(
      Size(static_cast<float>(item_width_ * text_.size()), static_cast<float>(item_height_)));
  if (!texture_) return;
  // Integer division counts whole cells only; a leftover strip at the right or bottom is ignored.
  const int columns = static_cast<int>(map_rect_.size.width) / item_width_;
  const int rows = static_cast<int>(map_rect_.size.height) / item_height_;
  const float texture_width = static_cast<float>(texture_->pixels_wide());
  const float texture_height = static_cast<float>(texture_->pixels_high());
  for (size_t i = 0; i < text_.size(); ++i) {
    // With start_char 48, cells of 10 x 16 and a 50 x 32 map (5 columns, 2 rows), '7' has code 55
    // and index 7: column 2, row 1, so left is 20 and top 16 from the map's corner. The unsigned
    // cast keeps bytes above 127 from turning negative.
    const int index = static_cast<unsigned char>(text_[i]) - start_char_;
    // This also guards the modulo below: a map narrower than one cell has 0 columns, and every
    // index is skipped.
    if (index < 0 || index >= columns * rows) continue;
    const float left = map_rect_.origin.x + static_cast<float>(index % columns * item_width_);
    const float top = map_rect_.origin.y + static_cast<float>(index / columns * item_height_);
    Glyph glyph;
    // Placed by position in the text, not by glyphs so far, so a skipped character leaves a gap.
    glyph.x = static_cast<float>(i * item_width_);
    glyph.tex_min = Point(left / texture_width, top / texture_height);
    glyph.tex_max =
        Point((left + item_width_) / texture_width, (top + item_height_) / texture_height);
    glyphs_.push_back(glyph);
  }
}

void LabelAtlas::Draw(Renderer* renderer) {
  const AffineTransform& world = world_transform();
  const Color4B color(this->color(), opacity());
  const float width = static_cast<float>(item_width_);
  const float height = static_cast<float>(item_height_);
  for (const Glyph& glyph : glyphs_) {
    const Quad quad =
        TexturedQuad(world, Rect(glyph.x, 0, width, height), glyph.tex_min, glyph.tex_max, color);
    renderer->DrawQuad(texture_, quad, blend_func_);
  }
}

}  // namespace engine
