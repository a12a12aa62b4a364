#include "engine/render/sdl/sdlquadbatcher.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Below this share of a side's length an offset counts as zero: the quad is treated as
// axis-aligned, square-cornered or a parallelogram.
constexpr float kTolerance = 1e-4f;

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

int Round(float value) {
  return static_cast<int>(std::lround(value));
}

void ApplyTextureState(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Color& color) {
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace

void SdlQuadBatcher::ResetStats() {
  stats_ = Stats();
  has_last_ = false;
}

void SdlQuadBatcher::NoteDraw(SDL_Texture* texture, SDL_BlendMode blend) {
  if (!has_last_ || texture != last_texture_ || blend != last_blend_) ++stats_.batches;
  has_last_ = true;
  last_texture_ = texture;
  last_blend_ = blend;
}

void SdlQuadBatcher::DrawQuad(const SdlQuad& quad) {
  if (!renderer_) return;
  ++stats_.quads;
  NoteDraw(quad.texture, quad.blend);

  const SDL_FPoint* c = quad.corners;
  const SDL_FPoint e1{c[1].x - c[0].x, c[1].y - c[0].y};  // along the source's top edge
  const SDL_FPoint e2{c[3].x - c[0].x, c[3].y - c[0].y};  // along the source's left edge
  const float w = std::sqrt(e1.x * e1.x + e1.y * e1.y);
  const float h = std::sqrt(e2.x * e2.x + e2.y * e2.y);
  if (w <= kTolerance || h <= kTolerance) return;  // nothing visible

  const bool uniform = SameColor(quad.colors[0], quad.colors[1]) &&
                       SameColor(quad.colors[0], quad.colors[2]) &&
                       SameColor(quad.colors[0], quad.colors[3]);
  const float gap_x = c[2].x - (c[1].x + e2.x);
  const float gap_y = c[2].y - (c[1].y + e2.y);
  const bool parallelogram =
      std::fabs(gap_x) <= kTolerance * (w + h) && std::fabs(gap_y) <= kTolerance * (w + h);
  const bool axis_aligned = std::fabs(e1.y) <= kTolerance * w && std::fabs(e2.x) <= kTolerance * h;
  const bool square_cornered = std::fabs(e1.x * e2.x + e1.y * e2.y) <= kTolerance * w * h;

  if (uniform && parallelogram) {
    if (axis_aligned && e1.x > 0 && e2.y > 0) {
      Copy(quad);
      return;
    }
    if (quad.texture && square_cornered && CopyEx(quad)) return;
  }

  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
  if (quad.texture && quad.texture_width > 0 && quad.texture_height > 0) {
    u0 = static_cast<float>(quad.source.x) / static_cast<float>(quad.texture_width);
    v0 = static_cast<float>(quad.source.y) / static_cast<float>(quad.texture_height);
    u1 = static_cast<float>(quad.source.x + quad.source.w) / static_cast<float>(quad.texture_width);
    v1 =
        static_cast<float>(quad.source.y + quad.source.h) / static_cast<float>(quad.texture_height);
  }
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{c[i], quad.colors[i], uv[i]};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  AppendGeometry(quad.texture, quad.blend, vertices, 4, kIndices, 6);
}

void SdlQuadBatcher::Copy(const SdlQuad& quad) {
  Flush();
  const SDL_FPoint* c = quad.corners;
  // Whole pixels on both edges, so quads that share an edge tile without a gap or overlap.
  const int left = Round(c[0].x);
  const int top = Round(c[0].y);
  const SDL_Rect target{left, top, Round(c[2].x) - left, Round(c[2].y) - top};
  if (target.w <= 0 || target.h <= 0) return;
  const SDL_Color& color = quad.colors[0];
  if (!quad.texture) {
    ++stats_.fills;
    // An opaque fill blends to its own colour: writing it straight is many times faster.
    const bool opaque = quad.blend == SDL_BLENDMODE_BLEND && color.a == 255;
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : quad.blend);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &target);
    return;
  }
  ++stats_.copies;
  // A picture without an alpha channel drawn at full opacity covers what is below it: a
  // straight copy gives the same pixels for a fraction of the blending.
  SDL_BlendMode blend = quad.blend;
  Uint32 format = 0;
  if (blend == SDL_BLENDMODE_BLEND && color.a == 255 &&
      SDL_QueryTexture(quad.texture, &format, nullptr, nullptr, nullptr) == 0 &&
      !SDL_ISPIXELFORMAT_ALPHA(format)) {
    blend = SDL_BLENDMODE_NONE;
  }
  ApplyTextureState(quad.texture, blend, color);
  SDL_RenderCopy(renderer_, quad.texture, &quad.source, &target);
}

bool SdlQuadBatcher::CopyEx(const SdlQuad& quad) {
  const SDL_FPoint* c = quad.corners;
  const SDL_FPoint e1{c[1].x - c[0].x, c[1].y - c[0].y};
  const SDL_FPoint e2{c[3].x - c[0].x, c[3].y - c[0].y};
  const float w = std::sqrt(e1.x * e1.x + e1.y * e1.y);
  const float h = std::sqrt(e2.x * e2.x + e2.y * e2.y);
  // Screen y points down, so a mirror-free quad turns clockwise from its top edge to its left
  // edge; the other way round the picture is mirrored, which copy-ex does as a horizontal flip
  // of the rectangle that then starts at the source's top-right corner.
  const bool mirrored = e1.x * e2.y - e1.y * e2.x < 0.0f;
  const SDL_FPoint origin = mirrored ? c[1] : c[0];
  const float dx = mirrored ? -e1.x : e1.x;
  const float dy = mirrored ? -e1.y : e1.y;
  const double angle = std::atan2(dy, dx) * 180.0 / kPi;
  const SDL_FRect target{origin.x, origin.y, w, h};
  const SDL_FPoint center{0.0f, 0.0f};
  Flush();
  ++stats_.copies_ex;
  ApplyTextureState(quad.texture, quad.blend, quad.colors[0]);
  return SDL_RenderCopyExF(renderer_, quad.texture, &quad.source, &target, angle, &center,
                           mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0;
}

void SdlQuadBatcher::DrawTriangles(SDL_Texture* texture, SDL_BlendMode blend,
                                   const SDL_Vertex* vertices, int vertex_count, const int* indices,
                                   int index_count) {
  if (!renderer_ || vertex_count <= 0 || index_count <= 0) return;
  NoteDraw(texture, blend);
  AppendGeometry(texture, blend, vertices, vertex_count, indices, index_count);
}

void SdlQuadBatcher::AppendGeometry(SDL_Texture* texture, SDL_BlendMode blend,
                                    const SDL_Vertex* vertices, int vertex_count,
                                    const int* indices, int index_count) {
  if (!vertices_.empty() && (texture != pending_texture_ || blend != pending_blend_)) Flush();
  pending_texture_ = texture;
  pending_blend_ = blend;
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertex_count);
  for (int i = 0; i < index_count; ++i) indices_.push_back(base + indices[i]);
}

void SdlQuadBatcher::Flush() {
  if (vertices_.empty()) return;
  ++stats_.geometry_calls;
  if (pending_texture_) {
    ApplyTextureState(pending_texture_, pending_blend_, SDL_Color{255, 255, 255, 255});
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, pending_blend_);
  }
  SDL_RenderGeometry(renderer_, pending_texture_, vertices_.data(),
                     static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
