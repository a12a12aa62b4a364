#pragma once

#include <SDL.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sdl/sdlquadbatcher.h"
#include "engine/render/sdl/sdltextrenderer.h"

namespace engine {

// Draws the scene graph through an SDL_Renderer: a window's, or the software renderer of an
// offscreen surface. World points (y up) map one to one onto the renderer's logical pixels
// (y down); a window that is resized shows the frame scaled and letterboxed by SDL.
//
// Textures get their SDL texture on first use; text is drawn with SDL_ttf into a new Texture.
class SdlRenderer : public Renderer {
 public:
  // Draws through `renderer` (not owned, must outlive this object).
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(const Size& frame_size) override;
  void EndFrame() override;
  void DrawQuad(Texture* texture, const Quad& quad, const BlendFunc& blend) override;
  void DrawTriangles(Texture* texture, const Vertex* vertices, int count,
                     const BlendFunc& blend) override;
  void PushClip(const Rect& world_rect) override;
  void PopClip() override;
  Texture* CreateTextTexture(const TextDefinition& definition) override;

  // The colour each frame starts from.
  void set_clear_color(const Color4B& color) { clear_color_ = color; }
  // Shows the frame at EndFrame (windows); offscreen drawing leaves it in the surface.
  void set_present(bool present) { present_ = present; }
  // Reads every finished frame back before it is shown, so SaveLastFrame can write it. A window
  // forgets a frame once shown; this costs a read-back per frame, so it is off by default.
  void set_keep_last_frame(bool keep) { keep_last_frame_ = keep; }
  // Writes the last frame read back as a PNG; false (logged) when there is none or it fails.
  bool SaveLastFrame(const std::string& path) const;

  // Counts of the last finished frame.
  const SdlQuadBatcher::Stats& frame_stats() const { return frame_stats_; }

 private:
  struct Handle;
  static void DeleteHandle(void* handle);

  // The SDL texture of `texture`, made on first use; null when it cannot be made.
  SDL_Texture* TextureFor(Texture* texture);
  SDL_FPoint ToScreen(const Point& world) const;
  SDL_Color ToSdl(const Color4B& color) const;
  void DrawQuadAsTriangles(SDL_Texture* texture, const Quad& quad, SDL_BlendMode blend);
  bool DrawAsFilledRect(const Vertex* vertices, int count, const BlendFunc& blend);
  void ApplyClip();
  void ReadBackFrame();

  SDL_Renderer* renderer_;
  SdlQuadBatcher batcher_;
  SdlTextRenderer text_renderer_;
  Size frame_size_;
  Color4B clear_color_{0, 0, 0, 255};
  bool present_ = false;
  bool keep_last_frame_ = false;
  SDL_Surface* last_frame_ = nullptr;
  int last_frame_width_ = 0;
  int last_frame_height_ = 0;
  SdlQuadBatcher::Stats frame_stats_;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<int> scratch_indices_;
  // Handles this renderer made that are still attached to a Texture.
  std::unordered_set<Handle*> handles_;
};

}  // namespace engine
