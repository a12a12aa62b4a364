#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sdl/sdlrenderer.h"

namespace engine {

// Draws into an offscreen RGBA surface through SDL's software renderer; no display needed.
// Each frame starts from the clear colour, transparent black unless set otherwise, so what no
// node covers stays transparent in the written PNG.
class SoftwareRenderer : public Renderer {
 public:
  // A width x height pixel surface; null (logged) when SDL cannot make one.
  static std::unique_ptr<SoftwareRenderer> Create(int width, int height);
  ~SoftwareRenderer() override;
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  void BeginFrame(const Size& frame_size) override;
  void EndFrame() override;
  void DrawQuad(Texture* texture, const Quad& quad, const BlendFunc& blend) override;
  void DrawTriangles(Texture* texture, const Vertex* vertices, int count,
                     const BlendFunc& blend) override;
  void PushClip(const Rect& world_rect) override;
  void PopClip() override;
  Texture* CreateTextTexture(const TextDefinition& definition) override;

  // The desktop host clears to opaque black, as its window does.
  void set_clear_color(const Color4B& color) { drawer_->set_clear_color(color); }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // The pixel in column x, row y (row 0 at the top, as in the PNG). Outside: transparent black.
  Color4B PixelAt(int x, int y) const;
  // Writes the last frame as an RGBA PNG (through a temporary file renamed into place).
  bool SavePng(const std::string& path) const;
  const SdlQuadBatcher::Stats& frame_stats() const { return drawer_->frame_stats(); }

 private:
  SoftwareRenderer() = default;

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace engine
