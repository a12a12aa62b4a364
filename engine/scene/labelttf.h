#pragma once

#include <string>

#include "engine/render/blendfunc.h"
#include "engine/render/textdefinition.h"
#include "engine/scene/labelprotocol.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

// A text drawn with a font file. The renderer draws the text into a texture, and the label's
// content size is that texture's size (the dimensions when they are set). The texture is made
// again only when the text, the font, the size, the dimensions or the alignment change, or when
// another renderer than the one that made it draws it; colour and opacity tint it. Anchored at
// its centre.
class LabelTTF : public Node, public LabelProtocol {
 public:
  static LabelTTF* create();
  static LabelTTF* create(const std::string& text, const std::string& font_name, float font_size);
  static LabelTTF* create(const std::string& text, const std::string& font_name, float font_size,
                          const Size& dimensions, TextAlignment alignment,
                          VerticalTextAlignment vertical_alignment = VerticalTextAlignment::kTop);
  ~LabelTTF() override;

  bool init() override;
  bool InitWithString(const std::string& text, const std::string& font_name, float font_size,
                      const Size& dimensions, TextAlignment alignment,
                      VerticalTextAlignment vertical_alignment);

  void set_string(const std::string& text) override;
  const std::string& string() const override { return definition_.text; }
  const std::string& font_name() const { return definition_.font_path; }
  void set_font_name(const std::string& font_name);
  float font_size() const { return definition_.font_size; }
  void set_font_size(float font_size);
  // 0 x 0: as large as the text.
  const Size& dimensions() const { return definition_.dimensions; }
  void set_dimensions(const Size& dimensions);
  TextAlignment horizontal_alignment() const { return definition_.alignment; }
  void set_horizontal_alignment(TextAlignment alignment);
  VerticalTextAlignment vertical_alignment() const { return definition_.vertical_alignment; }
  void set_vertical_alignment(VerticalTextAlignment alignment);

  // The drawn text; null for an empty text or a font that cannot be drawn.
  Texture* texture() const { return texture_; }
  const BlendFunc& blend_func() const { return blend_func_; }
  void set_blend_func(const BlendFunc& blend) { blend_func_ = blend; }

  void Draw(Renderer* renderer) override;

 protected:
  LabelTTF() = default;

 private:
  void UpdateTexture(Renderer* renderer);

  TextDefinition definition_;
  Texture* texture_ = nullptr;
  const Renderer* texture_renderer_ = nullptr;  // the renderer that made texture_
  BlendFunc blend_func_ = kBlendNormal;
};

}  // namespace engine
