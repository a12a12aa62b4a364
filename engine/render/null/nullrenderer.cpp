/*
 * Keeps draw statistics without drawing. BeginFrame clears the running counts, each draw adds to
 * them through JoinRun, and EndFrame copies them to the frame_ fields, which hold the finished
 * frame's figures while the next one is counted.
 */
#include "engine/render/null/nullrenderer.h"

#include <algorithm>

#include "engine/resource/texture.h"

namespace engine {

void NullRenderer::BeginFrame(const Size& frame_size) {
  (void)frame_size;
  batches_ = 0;
  quads_ = 0;
  triangles_ = 0;
  in_run_ = false;
  clips_.clear();
}

void NullRenderer::EndFrame() {
  EndRun();
  frame_batches_ = batches_;
  frame_quads_ = quads_;
  frame_triangles_ = triangles_;
  ++frames_;
}

void NullRenderer::EndRun() {
  in_run_ = false;
}

void NullRenderer::JoinRun(const Texture* texture, const BlendFunc& blend) {
  // Draws with textures A, A, B, A and one blend count as three batches. The separate flag is
  // needed because a null texture is itself a valid run key.
  if (!in_run_ || run_texture_ != texture || run_blend_ != blend) {
    ++batches_;
    in_run_ = true;
    run_texture_ = texture;
    run_blend_ = blend;
  }
}

void NullRenderer::DrawQuad(Texture* texture, const Quad& quad, const BlendFunc& blend) {
  (void)quad;
  JoinRun(texture, blend);
  ++quads_;
}

void NullRenderer::DrawTriangles(Texture* texture, const Vertex* vertices, int count,
                                 const BlendFunc& blend) {
  (void)vertices;
  JoinRun(texture, blend);
  triangles_ += count / 3;
}

void NullRenderer::PushClip(const Rect& world_rect) {
  EndRun();
  clips_.push_back(world_rect);
}

void NullRenderer::PopClip() {
  // The run ends even when there is no clip to pop.
  EndRun();
  if (!clips_.empty()) clips_.pop_back();
}

Size NullRenderer::TextSize(const TextDefinition& definition) {
  if (definition.dimensions.width > 0 && definition.dimensions.height > 0) {
    return definition.dimensions;
  }
  int lines = 1;
  int longest = 0;
  int current = 0;
  for (unsigned char ch : definition.text) {
    if (ch == '\n') {
      ++lines;
      current = 0;
    } else if ((ch & 0xC0) != 0x80) {  // count code points, not UTF-8 continuation bytes
      longest = std::max(longest, ++current);
    }
  }
  // At font size 20, "ab", a line break and "cde" give 3 characters and 2 lines: 36 by 48.
  Size size(longest * definition.font_size * 0.6f, lines * definition.font_size * 1.2f);
  if (definition.dimensions.width > 0) size.width = definition.dimensions.width;
  if (definition.dimensions.height > 0) size.height = definition.dimensions.height;
  return size;
}

Texture* NullRenderer::CreateTextTexture(const TextDefinition& definition) {
  Size size = TextSize(definition);
  // Adding 0.5 before the cast rounds to the nearest whole pixel.
  return Texture::CreateEmpty(static_cast<int>(size.width + 0.5f),
                              static_cast<int>(size.height + 0.5f));
}

}  // namespace engine
