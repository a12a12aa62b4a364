#pragma once

#include <string>

#include "engine/base/size.h"

namespace engine {

enum class TextAlignment { kLeft, kCenter, kRight };
enum class VerticalTextAlignment { kTop, kCenter, kBottom };

// What a text label asks the renderer to draw into a texture.
struct TextDefinition {
  std::string font_path;  // a font file, as given by the label (resolved through FileUtils)
  float font_size = 12;
  std::string text;  // UTF-8; '\n' breaks lines
  Size dimensions;   // 0 x 0: as large as the text; otherwise the box the text is laid in
  TextAlignment alignment = TextAlignment::kLeft;
  VerticalTextAlignment vertical_alignment = VerticalTextAlignment::kTop;
};

}  // namespace engine
