#pragma once

#include <vector>

#include "engine/render/null/nullrenderer.h"

namespace engine {

// A null renderer that also keeps what was drawn in the current frame, for tests that check
// geometry, colours and clipping.
class RecordingRenderer : public NullRenderer {
 public:
  struct Triangles {
    Texture* texture;
    std::vector<Vertex> vertices;
  };

  void BeginFrame(const Size& frame_size) override {
    NullRenderer::BeginFrame(frame_size);
    quads.clear();
    triangles.clear();
    clips.clear();
  }
  void DrawQuad(Texture* texture, const Quad& quad, const BlendFunc& blend) override {
    NullRenderer::DrawQuad(texture, quad, blend);
    quads.push_back(quad);
  }
  void DrawTriangles(Texture* texture, const Vertex* vertices, int count,
                     const BlendFunc& blend) override {
    NullRenderer::DrawTriangles(texture, vertices, count, blend);
    triangles.push_back({texture, std::vector<Vertex>(vertices, vertices + count)});
  }
  void PushClip(const Rect& world_rect) override {
    NullRenderer::PushClip(world_rect);
    clips.push_back(world_rect);
  }

  std::vector<Quad> quads;
  std::vector<Triangles> triangles;
  std::vector<Rect> clips;
};

}  // namespace engine
