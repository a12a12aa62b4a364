/*
 * Owns an offscreen surface and an SDL software renderer that draws into it, and passes the
 * drawing calls on to an SdlRenderer. Create builds the three in order of dependence and the
 * destructor undoes them in reverse. Pixels are complete once EndFrame has run, so PixelAt and
 * SavePng belong after it.
 */
#include "engine/render/software/softwarerenderer.h"

#include "engine/base/log.h"
#include "engine/render/sdl/pngfile.h"

namespace engine {

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log(LogPriority::kError, "SoftwareRenderer: bad size %dx%d", width, height);
    return nullptr;
  }
  std::unique_ptr<SoftwareRenderer> renderer(new SoftwareRenderer());
  renderer->surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // If the surface failed, the renderer stays null and one check covers both failures; the
  // destructor copes with the half-built object.
  if (renderer->surface_) renderer->sdl_renderer_ = SDL_CreateSoftwareRenderer(renderer->surface_);
  if (!renderer->sdl_renderer_) {
    Log(LogPriority::kError, "SoftwareRenderer: cannot draw offscreen: %s", SDL_GetError());
    return nullptr;
  }
  renderer->drawer_ = std::make_unique<SdlRenderer>(renderer->sdl_renderer_);
  renderer->drawer_->set_clear_color(Color4B(0, 0, 0, 0));
  return renderer;
}

SoftwareRenderer::~SoftwareRenderer() {
  drawer_.reset();  // its SDL textures go before the SDL renderer
  if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareRenderer::BeginFrame(const Size& frame_size) {
  const int w = static_cast<int>(frame_size.width);
  const int h = static_cast<int>(frame_size.height);
  // A frame of another size than the surface is scaled to fit it.
  if (w != surface_->w || h != surface_->h) {
    // On a 960x640 surface, a 480x320 frame is drawn at scale 2. Fractions of the frame size are
    // cut off: 480.9 counts as 480.
    SDL_RenderSetLogicalSize(sdl_renderer_, w, h);
  } else {
    SDL_RenderSetLogicalSize(sdl_renderer_, 0, 0);
  }
  drawer_->BeginFrame(frame_size);
}

void SoftwareRenderer::EndFrame() {
  // The drawer is never told to present here, so this ends in a flush that leaves the frame in the
  // surface.
  drawer_->EndFrame();
}

void SoftwareRenderer::DrawQuad(Texture* texture, const Quad& quad, const BlendFunc& blend) {
  drawer_->DrawQuad(texture, quad, blend);
}

void SoftwareRenderer::DrawTriangles(Texture* texture, const Vertex* vertices, int count,
                                     const BlendFunc& blend) {
  drawer_->DrawTriangles(texture, vertices, count, blend);
}

void SoftwareRenderer::PushClip(const Rect& world_rect) {
  drawer_->PushClip(world_rect);
}

void SoftwareRenderer::PopClip() {
  drawer_->PopClip();
}

Texture* SoftwareRenderer::CreateTextTexture(const TextDefinition& definition) {
  return drawer_->CreateTextTexture(definition);
}

// Coordinates are surface pixels, not the frame's logical points, so they differ when the frame is
// scaled.
Color4B SoftwareRenderer::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color4B(0, 0, 0, 0);
  // Rows are pitch bytes apart, which can be more than 4 per pixel times the width.
  const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + x * 4, sizeof(pixel));
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  Uint8 a = 0;
  SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
  return Color4B(r, g, b, a);
}

bool SoftwareRenderer::SavePng(const std::string& path) const {
  return WritePngFile(surface_, path);
}

}  // namespace engine
