#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// One textured quad in screen pixels (origin top-left, y down). corners[0] shows the source
// rectangle's top-left, [1] its top-right, [2] bottom-right, [3] bottom-left.
struct SdlQuad {
  SDL_Texture* texture = nullptr;  // null: a solid-colour quad
  SDL_Rect source{0, 0, 0, 0};     // in texture pixels (ignored for solid quads)
  int texture_width = 0;
  int texture_height = 0;
  SDL_FPoint corners[4]{};
  SDL_Color colors[4]{};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

// Draws quads and triangle lists with the cheapest SDL call that is exact for each: a plain copy
// for axis-aligned quads, copy-ex for rotation and flips, geometry for skew and vertex colours.
// Consecutive geometry of one texture and blend mode goes out as one call. Counts draw batches
// (runs of consecutive draws of one texture and blend mode) and the calls of each kind.
class SdlQuadBatcher {
 public:
  struct Stats {
    int batches = 0;
    int quads = 0;
    int copies = 0;
    int copies_ex = 0;
    int geometry_calls = 0;
    int fills = 0;
  };

  void set_renderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  void DrawQuad(const SdlQuad& quad);
  // Triangles in screen pixels; tex_coord is normalised (0..1) over the whole texture.
  void DrawTriangles(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                     int vertex_count, const int* indices, int index_count);
  // Sends any pending geometry to SDL. Call before state changes (clip) and at frame end.
  void Flush();

  // Starts a new frame's counts.
  void ResetStats();
  const Stats& stats() const { return stats_; }

 private:
  void NoteDraw(SDL_Texture* texture, SDL_BlendMode blend);
  void AppendGeometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                      int vertex_count, const int* indices, int index_count);
  void Copy(const SdlQuad& quad);
  bool CopyEx(const SdlQuad& quad);

  SDL_Renderer* renderer_ = nullptr;
  Stats stats_;
  bool has_last_ = false;
  SDL_Texture* last_texture_ = nullptr;
  SDL_BlendMode last_blend_ = SDL_BLENDMODE_NONE;

  // Pending geometry (one texture and blend mode).
  SDL_Texture* pending_texture_ = nullptr;
  SDL_BlendMode pending_blend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
