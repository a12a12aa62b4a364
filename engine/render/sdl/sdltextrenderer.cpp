/*
 * Draws a text definition into a new in-memory Texture. Render picks a font from the cache, lets
 * SDL_ttf lay out the lines as one white block, places that block in a transparent canvas of the
 * box's size, and copies the canvas into a tightly packed RGBA buffer for the Texture. Fonts stay
 * open until the destructor, and nothing is drawn if SDL_ttf failed to start.
 */
#include "engine/render/sdl/sdltextrenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/log.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/missingassets.h"
#include "engine/resource/texture.h"

namespace engine {

namespace {

// With room 200 and used 120 the offsets are 0, 40 and 80. Content larger than the room gets a
// negative offset (room 100, used 140, centred: -20), and the blit cuts off what sticks out.
int AlignedOffset(int room, int used, int alignment_index) {
  // alignment_index: 0 start, 1 centre, 2 end.
  if (alignment_index == 0) return 0;
  if (alignment_index == 1) return (room - used) / 2;
  return room - used;
}

}  // namespace

SdlTextRenderer::SdlTextRenderer() {
  ready_ = TTF_Init() == 0;
  if (!ready_) Log(LogPriority::kError, "SdlTextRenderer: TTF_Init failed: %s", TTF_GetError());
}

// Fonts have to be closed before TTF_Quit. Entries for fonts that failed to open are null.
SdlTextRenderer::~SdlTextRenderer() {
  for (auto& entry : fonts_) {
    if (entry.second) TTF_CloseFont(entry.second);
  }
  if (ready_) TTF_Quit();
}

// Labels name their font by file ("font/cctcyt.ttf") or by family ("Arial"); a family is the
// file of that name in the asset root's font folder.
std::string SdlTextRenderer::FontFile(const std::string& font) {
  // A dot anywhere marks the name as a file; the existence check catches files without an
  // extension.
  if (font.find('.') != std::string::npos || FileUtils::SharedInstance()->IsFileExist(font)) {
    return font;
  }
  return "font/" + font + ".ttf";
}

// The key is the name as given, so "Arial" and "font/Arial.ttf" are opened and kept separately.
TTF_Font* SdlTextRenderer::FontFor(const std::string& font_path, int size) {
  auto key = std::make_pair(font_path, size);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  std::string full_path = FileUtils::SharedInstance()->FullPathForFilename(FontFile(font_path));
  TTF_Font* font = TTF_OpenFont(full_path.c_str(), size);
  if (!font) {
    Log(LogPriority::kError, "SdlTextRenderer: cannot open font %s: %s", font_path.c_str(),
        TTF_GetError());
    MissingAssets::Record(MissingAssets::Kind::kFile, font_path);
  }
  fonts_[key] = font;  // a failure is remembered too, so it is reported once
  return font;
}

Texture* SdlTextRenderer::Render(const TextDefinition& definition) {
  if (!ready_) return nullptr;
  // A size that rounds to 0, such as 0.3, becomes 1.
  const int size = std::max(1, static_cast<int>(std::lround(definition.font_size)));
  TTF_Font* font = FontFor(definition.font_path, size);
  if (!font) return nullptr;

  const int align = definition.alignment == TextAlignment::kLeft     ? 0
                    : definition.alignment == TextAlignment::kCenter ? 1
                                                                     : 2;
  const int valign = definition.vertical_alignment == VerticalTextAlignment::kTop      ? 0
                     : definition.vertical_alignment == VerticalTextAlignment::kCenter ? 1
                                                                                       : 2;
  // Set on every call because the cached font keeps the alignment of its last use. This aligns
  // lines with each other; AlignedOffset places the whole block in the box.
  TTF_SetFontWrappedAlign(font, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                             : TTF_WRAPPED_ALIGN_RIGHT);
  const int box_width = static_cast<int>(std::lround(definition.dimensions.width));
  const int box_height = static_cast<int>(std::lround(definition.dimensions.height));

  SDL_Surface* text = nullptr;
  if (!definition.text.empty()) {
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks lines only at newlines. If drawing fails, the code goes on and
    // returns a blank texture.
    text = TTF_RenderUTF8_Blended_Wrapped(font, definition.text.c_str(), white,
                                          box_width > 0 ? static_cast<Uint32>(box_width) : 0);
    if (!text) {
      Log(LogPriority::kError, "SdlTextRenderer: cannot draw \"%s\": %s", definition.text.c_str(),
          TTF_GetError());
    }
  }
  const int text_width = text ? text->w : 0;
  // Empty text still gets the height of one line; with no box, its texture is 1 pixel wide.
  const int text_height = text ? text->h : TTF_FontLineSkip(font);
  const int width = std::max(1, box_width > 0 ? box_width : text_width);
  const int height = std::max(1, box_height > 0 ? box_height : text_height);

  SDL_Surface* canvas =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas) {
    if (text) SDL_FreeSurface(text);
    Log(LogPriority::kError, "SdlTextRenderer: no memory for a %dx%d text", width, height);
    return nullptr;
  }
  // Transparent white rather than transparent black, so linear filtering does not mix dark colour
  // into the glyph edges.
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
  if (text) {
    SDL_Rect target{AlignedOffset(width, text_width, align),
                    AlignedOffset(height, text_height, valign), text_width, text_height};
    // Copies the glyphs' colour and alpha unchanged instead of blending them.
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(text, nullptr, canvas, &target);
    SDL_FreeSurface(text);
  }
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  SDL_LockSurface(canvas);
  for (int row = 0; row < height; ++row) {
    // Copied row by row because the surface's pitch may exceed width * 4, while the Texture's rows
    // are packed: at width 3, row 2 starts at byte 24.
    std::memcpy(&rgba[static_cast<size_t>(row) * static_cast<size_t>(width) * 4],
                static_cast<const uint8_t*>(canvas->pixels) + row * canvas->pitch,
                static_cast<size_t>(width) * 4);
  }
  SDL_UnlockSurface(canvas);
  SDL_FreeSurface(canvas);
  return Texture::CreateWithPixels(width, height, std::move(rgba));
}

}  // namespace engine
