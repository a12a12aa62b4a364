#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// Draws nothing; counts what would be drawn. A batch is a run of consecutive draws (quads or
// triangles) of one texture and blend function, as the window's renderer sends them; clip
// changes end the run. Text textures are measured with a fixed-width estimate (see TextSize).
class NullRenderer : public Renderer {
 public:
  void BeginFrame(const Size& frame_size) override;
  void EndFrame() override;
  void DrawQuad(Texture* texture, const Quad& quad, const BlendFunc& blend) override;
  void DrawTriangles(Texture* texture, const Vertex* vertices, int count,
                     const BlendFunc& blend) override;
  void PushClip(const Rect& world_rect) override;
  void PopClip() override;
  Texture* CreateTextTexture(const TextDefinition& definition) override;

  // The size a text is estimated to take: each character 0.6 x font size wide, each line 1.2 x
  // font size high; non-zero dimensions replace the estimate.
  static Size TextSize(const TextDefinition& definition);

  // Counts of the last finished frame (EndFrame), and of the frame being drawn.
  int frame_batches() const { return frame_batches_; }
  int frame_quads() const { return frame_quads_; }
  int frame_triangles() const { return frame_triangles_; }
  int batches() const { return batches_; }
  int quads() const { return quads_; }
  int frames() const { return frames_; }
  int clip_depth() const { return static_cast<int>(clips_.size()); }

 private:
  void EndRun();
  // Counts a new batch unless this draw continues the run of the one before.
  void JoinRun(const Texture* texture, const BlendFunc& blend);

  const Texture* run_texture_ = nullptr;
  BlendFunc run_blend_;
  bool in_run_ = false;
  int batches_ = 0;
  int quads_ = 0;
  int triangles_ = 0;
  int frame_batches_ = 0;
  int frame_quads_ = 0;
  int frame_triangles_ = 0;
  int frames_ = 0;
  std::vector<Rect> clips_;
};

}  // namespace engine
