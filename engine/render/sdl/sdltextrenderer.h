#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "engine/render/textdefinition.h"

namespace engine {

class Texture;

// Draws text with SDL_ttf into new in-memory Textures: white glyphs on transparent, laid out in
// the definition's box with its alignment. Opened fonts are kept per file and size.
class SdlTextRenderer {
 public:
  SdlTextRenderer();
  ~SdlTextRenderer();
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  // An autoreleased texture, or null (logged, and the font recorded as missing) when the font
  // cannot be opened.
  Texture* Render(const TextDefinition& definition);

 private:
  static std::string FontFile(const std::string& font);
  TTF_Font* FontFor(const std::string& font_path, int size);

  bool ready_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine
