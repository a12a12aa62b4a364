/*
 * Shows a text as a single quad whose texture the renderer makes from definition_. InitWithString
 * and the setters change that definition and then call UpdateTexture, which alone replaces the
 * texture and sets the content size to match. Draw calls it as well when it is handed a renderer
 * other than the last one used, so a label can move between renderers.
 */
#include "engine/scene/labelttf.h"

#include "engine/base/create.h"
#include "engine/core/director.h"
#include "engine/render/renderer.h"
#include "engine/resource/texture.h"
#include "engine/scene/texturedquad.h"

namespace engine {

// The empty text makes no texture, so this label draws nothing and has zero size until a text is
// set.
LabelTTF* LabelTTF::create() {
  return create("", "", 12);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font_name, float font_size) {
  return create(text, font_name, font_size, Size(), TextAlignment::kCenter);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font_name, float font_size,
                           const Size& dimensions, TextAlignment alignment,
                           VerticalTextAlignment vertical_alignment) {
  return InitAndAutoreleaseWith(new LabelTTF(), [&](LabelTTF* label) {
    return label->InitWithString(text, font_name, font_size, dimensions, alignment,
                                 vertical_alignment);
  });
}

LabelTTF::~LabelTTF() {
  if (texture_) texture_->Release();
}

bool LabelTTF::init() {
  return InitWithString("", "", 12, Size(), TextAlignment::kCenter, VerticalTextAlignment::kTop);
}

// All fields are filled before the one UpdateTexture call; going through the setters could make a
// texture for each field. The shared Director must already have its renderer when the text is not
// empty, as the texture is made at once.
bool LabelTTF::InitWithString(const std::string& text, const std::string& font_name,
                              float font_size, const Size& dimensions, TextAlignment alignment,
                              VerticalTextAlignment vertical_alignment) {
  if (!Node::init()) return false;
  set_anchor_point(Point(0.5f, 0.5f));
  definition_.text = text;
  definition_.font_path = font_name;
  definition_.font_size = font_size;
  definition_.dimensions = dimensions;
  definition_.alignment = alignment;
  definition_.vertical_alignment = vertical_alignment;
  UpdateTexture(Director::SharedInstance()->renderer());
  return true;
}

void LabelTTF::set_string(const std::string& text) {
  // ControlButton sets the title again at every layout, so without this test each change of
  // highlight would draw the text anew.
  if (text == definition_.text) return;
  definition_.text = text;
  UpdateTexture(Director::SharedInstance()->renderer());
}

void LabelTTF::set_font_name(const std::string& font_name) {
  if (font_name == definition_.font_path) return;
  definition_.font_path = font_name;
  UpdateTexture(Director::SharedInstance()->renderer());
}

void LabelTTF::set_font_size(float font_size) {
  if (font_size == definition_.font_size) return;
  definition_.font_size = font_size;
  UpdateTexture(Director::SharedInstance()->renderer());
}

void LabelTTF::set_dimensions(const Size& dimensions) {
  if (dimensions == definition_.dimensions) return;
  definition_.dimensions = dimensions;
  UpdateTexture(Director::SharedInstance()->renderer());
}

void LabelTTF::set_horizontal_alignment(TextAlignment alignment) {
  if (alignment == definition_.alignment) return;
  definition_.alignment = alignment;
  UpdateTexture(Director::SharedInstance()->renderer());
}

void LabelTTF::set_vertical_alignment(VerticalTextAlignment alignment) {
  if (alignment == definition_.vertical_alignment) return;
  definition_.vertical_alignment = alignment;
  UpdateTexture(Director::SharedInstance()->renderer());
}

void LabelTTF::UpdateTexture(Renderer* renderer) {
  Texture* texture = nullptr;
  // An empty text never reaches the renderer and leaves the texture null.
  if (!definition_.text.empty()) texture = renderer->CreateTextTexture(definition_);
  // Recorded even when no texture came back; otherwise Draw would see a different renderer and try
  // again on every frame.
  texture_renderer_ = renderer;
  // The new texture is retained before the old one is released, so the swap also holds if both are
  // the same object.
  if (texture) texture->Retain();
  if (texture_) texture_->Release();
  texture_ = texture;
  if (texture_) {
    set_content_size(texture_->content_size());
  } else {
    // Without a texture the label still takes up its set dimensions: 200 x 40 stays 200 x 40, and
    // unset ones give 0 x 0.
    set_content_size(definition_.dimensions);
  }
}

void LabelTTF::Draw(Renderer* renderer) {
  // This comes before the quad is built because a new texture can change content_size(), which the
  // quad's rectangle uses. The corners (0, 0) and (1, 1) then cover the whole texture.
  if (renderer != texture_renderer_) UpdateTexture(renderer);
  if (!texture_) return;
  const Quad quad = TexturedQuad(world_transform(), Rect(Point(), content_size()), Point(0, 0),
                                 Point(1, 1), Color4B(color(), opacity()));
  renderer->DrawQuad(texture_, quad, blend_func_);
}

}  // namespace engine
