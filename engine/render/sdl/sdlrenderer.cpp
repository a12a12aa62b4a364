/*
 * Turns engine draw calls in world points (y up) into quads and triangles in screen points (y
 * down) and hands them to the batcher, which makes the SDL draw calls. A frame runs from
 * BeginFrame through draws and clip changes to EndFrame; BeginFrame comes first because it stores
 * the frame height that the y conversion needs. An engine Texture gets its SDL texture on first
 * use, held in a handle that both the Texture and this renderer know, so either can be destroyed
 * first. Clip changes flush the batcher, since pending geometry belongs to the clip it was drawn
 * under.
 */
#include "engine/render/sdl/sdlrenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/textparse.h"
#include "engine/render/sdl/pngfile.h"
#include "engine/resource/texture.h"

namespace engine {

namespace {

// A fraction of the whole texture: on one 2048 pixels wide it is about 0.02 of a pixel, which
// absorbs float noise without merging neighbouring texels.
constexpr float kUvTolerance = 1e-5f;

// Only two modes come out: any blend function that is not additive is drawn as ordinary alpha
// blending.
SDL_BlendMode ToSdlBlend(const BlendFunc& blend) {
  return blend.additive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(float value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

// The SDL texture a renderer attached to an engine Texture. When the renderer goes first it
// destroys the SDL texture and leaves the handle orphaned for the Texture to delete.
struct SdlRenderer::Handle {
  SDL_Texture* texture = nullptr;
  // Null once the renderer is gone; DeleteHandle then must not reach for its handle set.
  SdlRenderer* owner = nullptr;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  batcher_.set_renderer(renderer);
}

// Needs the SDL renderer still alive, because the textures belong to it. The handles themselves
// are not deleted here: their Textures still point at them and free them later through
// DeleteHandle.
SdlRenderer::~SdlRenderer() {
  if (last_frame_) SDL_FreeSurface(last_frame_);
  for (Handle* handle : handles_) {
    if (handle->texture) SDL_DestroyTexture(handle->texture);
    handle->texture = nullptr;
    handle->owner = nullptr;
  }
}

// Runs as the Texture's deleter. With a live owner it also leaves the owner's set, so the
// renderer's destructor does not visit a freed handle.
void SdlRenderer::DeleteHandle(void* pointer) {
  Handle* handle = static_cast<Handle*>(pointer);
  if (handle->owner) {
    handle->owner->handles_.erase(handle);
    if (handle->texture) SDL_DestroyTexture(handle->texture);
  }
  delete handle;
}

// Returns null both for a null texture and for one that could not be made; callers tell the two
// apart by testing their own argument. A file path wins over pixels in memory.
SDL_Texture* SdlRenderer::TextureFor(Texture* texture) {
  if (!texture) return nullptr;
  Handle* handle = static_cast<Handle*>(texture->backend_handle(this));
  if (handle && handle->owner == this) return handle->texture;

  SDL_Surface* surface = nullptr;
  if (!texture->file_path().empty()) {
    surface = IMG_Load(texture->file_path().c_str());
  } else if (!texture->pixels().empty()) {
    // This surface only borrows the pixels (4 bytes each, rows without padding). They need to last
    // just until the SDL texture is created from them below, and freeing the surface leaves them
    // alone.
    surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(texture->pixels().data()), texture->pixels_wide(),
        texture->pixels_high(), 32, texture->pixels_wide() * 4, SDL_PIXELFORMAT_RGBA32);
  }
  SDL_Texture* sdl_texture = nullptr;
  if (surface) {
    sdl_texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (sdl_texture) {
    SDL_SetTextureScaleMode(sdl_texture, SDL_ScaleModeLinear);
  } else if (!texture->file_path().empty() || !texture->pixels().empty()) {
    // Remembered as a handle without a texture, so the failure is logged once.
    Log(LogPriority::kError, "SdlRenderer: cannot make a texture of %s: %s",
        texture->file_path().empty() ? "pixels in memory" : texture->file_path().c_str(),
        SDL_GetError());
  }
  handle = new Handle{sdl_texture, this};
  handles_.insert(handle);
  texture->set_backend_handle(this, handle, &SdlRenderer::DeleteHandle);
  return sdl_texture;
}

// With a frame 320 high, world y 300 becomes screen y 20.
SDL_FPoint SdlRenderer::ToScreen(const Point& world) const {
  return SDL_FPoint{world.x, frame_size_.height - world.y};
}

SDL_Color SdlRenderer::ToSdl(const Color4B& color) const {
  return SDL_Color{color.r, color.g, color.b, color.a};
}

void SdlRenderer::BeginFrame(const Size& frame_size) {
  frame_size_ = frame_size;
  batcher_.ResetStats();
  // Drops clips a previous frame pushed and did not pop, so they cannot narrow this one.
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, clear_color_.r, clear_color_.g, clear_color_.b, clear_color_.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
  // Flush comes before the rest: the stats, the read-back and the present all have to include the
  // last pending geometry.
  batcher_.Flush();
  frame_stats_ = batcher_.stats();
  // Read before presenting, because the back buffer's contents are undefined after
  // SDL_RenderPresent.
  if (keep_last_frame_) ReadBackFrame();
  if (present_) {
    SDL_RenderPresent(renderer_);
  } else {
    // SDL queues render commands; without a present, this is what makes them reach the target
    // surface.
    SDL_RenderFlush(renderer_);
  }
}

// Textured quads are matched to their source rectangle by texture coordinates, so flips and
// quarter turns become a mere reordering of corners. Quads whose coordinates are not the four
// corners of a rectangle go out as triangles instead.
void SdlRenderer::DrawQuad(Texture* texture, const Quad& quad, const BlendFunc& blend) {
  SDL_Texture* sdl_texture = TextureFor(texture);
  // A texture that failed to load draws nothing; passing its null on would give a solid-colour
  // quad.
  if (texture && !sdl_texture) return;
  const Vertex* vertices[4] = {&quad.top_left, &quad.top_right, &quad.bottom_right,
                               &quad.bottom_left};
  SdlQuad out;
  out.texture = sdl_texture;
  out.blend = ToSdlBlend(blend);
  if (!texture) {
    for (int i = 0; i < 4; ++i) {
      out.corners[i] = ToScreen(vertices[i]->position);
      out.colors[i] = ToSdl(vertices[i]->color);
    }
    batcher_.DrawQuad(out);
    return;
  }
  // Put the corners in the order of the source rectangle, whatever way round the texture
  // coordinates run (flipped sprites swap them rather than the positions).
  float u_min = 1.0f;
  float u_max = 0.0f;
  float v_min = 1.0f;
  float v_max = 0.0f;
  // Finds the bounds of the texture coordinates. Coordinates wholly above 1 leave the minimum at
  // 1, so no vertex matches that edge and the quad falls back to triangles.
  for (const Vertex* v : vertices) {
    u_min = std::min(u_min, v->tex_coord.x);
    u_max = std::max(u_max, v->tex_coord.x);
    v_min = std::min(v_min, v->tex_coord.y);
    v_max = std::max(v_max, v->tex_coord.y);
  }
  bool placed[4] = {false, false, false, false};
  // Example of a horizontal flip: top_left has u 0.5 and top_right has u 0.25, so top_left's
  // position lands in corners[1] and top_right's in corners[0].
  for (const Vertex* v : vertices) {
    const bool left = std::fabs(v->tex_coord.x - u_min) <= kUvTolerance;
    const bool right = std::fabs(v->tex_coord.x - u_max) <= kUvTolerance;
    const bool top = std::fabs(v->tex_coord.y - v_min) <= kUvTolerance;
    const bool bottom = std::fabs(v->tex_coord.y - v_max) <= kUvTolerance;
    int corner = -1;
    if (top && left)
      corner = 0;
    else if (top && right)
      corner = 1;
    else if (bottom && right)
      corner = 2;
    else if (bottom && left)
      corner = 3;
    // Falls back when a vertex lies on no corner, when two vertices claim the same corner, or when
    // the source has no width or height, where left and right (or top and bottom) cannot be told
    // apart.
    if (corner < 0 || placed[corner] || u_max - u_min <= kUvTolerance ||
        v_max - v_min <= kUvTolerance) {
      DrawQuadAsTriangles(sdl_texture, quad, out.blend);
      return;
    }
    placed[corner] = true;
    out.corners[corner] = ToScreen(v->position);
    out.colors[corner] = ToSdl(v->color);
  }
  const int w = texture->pixels_wide();
  const int h = texture->pixels_high();
  // Rounds the edges and subtracts, rather than rounding the size: u from 0.25 to 0.5 on a
  // 256-pixel width gives x 64 and width 128 - 64 = 64.
  const int x0 = Round(u_min * static_cast<float>(w));
  const int y0 = Round(v_min * static_cast<float>(h));
  out.source = SDL_Rect{x0, y0, Round(u_max * static_cast<float>(w)) - x0,
                        Round(v_max * static_cast<float>(h)) - y0};
  out.texture_width = w;
  out.texture_height = h;
  batcher_.DrawQuad(out);
}

// Splits the quad along the diagonal from top_left to bottom_right and keeps each vertex's own
// texture coordinates, so no source rectangle is needed.
void SdlRenderer::DrawQuadAsTriangles(SDL_Texture* texture, const Quad& quad, SDL_BlendMode blend) {
  const Vertex* order[6] = {&quad.top_left, &quad.top_right,    &quad.bottom_right,
                            &quad.top_left, &quad.bottom_right, &quad.bottom_left};
  scratch_.clear();
  scratch_indices_.clear();
  for (int i = 0; i < 6; ++i) {
    const Vertex& v = *order[i];
    scratch_.push_back(
        SDL_Vertex{ToScreen(v.position), ToSdl(v.color), SDL_FPoint{v.tex_coord.x, v.tex_coord.y}});
    scratch_indices_.push_back(i);
  }
  batcher_.DrawTriangles(texture, blend, scratch_.data(), 6, scratch_indices_.data(), 6);
}

// Returns false without drawing anything when the vertices do not qualify, and the caller then
// draws them as triangles.
bool SdlRenderer::DrawAsFilledRect(const Vertex* vertices, int count, const BlendFunc& blend) {
  // Two one-colour triangles that tile an upright rectangle (a colour layer): a rectangle fill
  // costs a fraction of rasterising the triangles.
  if (count != 6) return false;
  float min_x = vertices[0].position.x;
  float max_x = min_x;
  float min_y = vertices[0].position.y;
  float max_y = min_y;
  for (int i = 0; i < 6; ++i) {
    if (vertices[i].color != vertices[0].color) return false;
    min_x = std::min(min_x, vertices[i].position.x);
    max_x = std::max(max_x, vertices[i].position.x);
    min_y = std::min(min_y, vertices[i].position.y);
    max_y = std::max(max_y, vertices[i].position.y);
  }
  const float area = (max_x - min_x) * (max_y - min_y);
  if (area <= 0.0f) return false;
  // Exact comparison works here because the bounds are copies of these same coordinates. Each
  // vertex has to sit on a corner of the bounds.
  for (int i = 0; i < 6; ++i) {
    const Point& p = vertices[i].position;
    if ((p.x != min_x && p.x != max_x) || (p.y != min_y && p.y != max_y)) return false;
  }
  for (int t = 0; t < 6; t += 3) {
    const Point a = vertices[t].position;
    const Point b = vertices[t + 1].position;
    const Point c = vertices[t + 2].position;
    // Twice the triangle's area, which equals the rectangle's area when the triangle is half of
    // it. For a 10 by 4 rectangle, (0,0), (10,0), (10,4) gives 10 * 4 - 10 * 0 = 40. Collinear or
    // repeated corners give 0 and are refused.
    const float doubled = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    if (std::fabs(doubled - area) > 1e-3f * area) return false;
  }
  // Two half-rectangle triangles on its corners either share the diagonal or both cover
  // the same half; only the first tiles the rectangle.
  int corner_uses[4] = {0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    const Point& p = vertices[i].position;
    ++corner_uses[(p.x == max_x ? 1 : 0) + (p.y == max_y ? 2 : 0)];
  }
  for (int uses : corner_uses) {
    if (uses == 0) return false;
  }
  SdlQuad quad;
  quad.blend = ToSdlBlend(blend);
  // World y points up, so max_y is the top edge on screen and corners[0] is the top-left.
  quad.corners[0] = ToScreen(Point(min_x, max_y));
  quad.corners[1] = ToScreen(Point(max_x, max_y));
  quad.corners[2] = ToScreen(Point(max_x, min_y));
  quad.corners[3] = ToScreen(Point(min_x, min_y));
  for (SDL_Color& color : quad.colors) color = ToSdl(vertices[0].color);
  batcher_.DrawQuad(quad);
  return true;
}

void SdlRenderer::DrawTriangles(Texture* texture, const Vertex* vertices, int count,
                                const BlendFunc& blend) {
  if (!vertices || count < 3) return;
  if (!texture && DrawAsFilledRect(vertices, count, blend)) return;
  SDL_Texture* sdl_texture = TextureFor(texture);
  if (texture && !sdl_texture) return;
  // Leaves out an incomplete last triangle: 7 vertices draw as 6.
  count -= count % 3;
  scratch_.clear();
  scratch_indices_.clear();
  for (int i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    scratch_.push_back(
        SDL_Vertex{ToScreen(v.position), ToSdl(v.color), SDL_FPoint{v.tex_coord.x, v.tex_coord.y}});
    scratch_indices_.push_back(i);
  }
  batcher_.DrawTriangles(sdl_texture, ToSdlBlend(blend), scratch_.data(), count,
                         scratch_indices_.data(), count);
}

// Each stacked clip is already cut to the one below it, so the top entry alone is the effective
// clip and PopClip can restore its parent directly.
void SdlRenderer::PushClip(const Rect& world_rect) {
  const int left = Round(world_rect.MinX());
  const int top = Round(frame_size_.height - world_rect.MaxY());
  // Both edges are rounded, not the size, so clips that touch in the world touch on screen: edges
  // 10.4 and 20.6 give x 10 and width 11, and a neighbour starting at 20.6 begins at 21.
  SDL_Rect rect{left, top, Round(world_rect.MaxX()) - left,
                Round(frame_size_.height - world_rect.MinY()) - top};
  rect.w = std::max(0, rect.w);
  rect.h = std::max(0, rect.h);
  if (!clips_.empty()) {
    SDL_Rect inside{0, 0, 0, 0};
    // Without overlap the clip becomes empty, and everything nested in it stays empty too.
    if (!SDL_IntersectRect(&clips_.back(), &rect, &inside)) inside = SDL_Rect{0, 0, 0, 0};
    rect = inside;
  }
  clips_.push_back(rect);
  ApplyClip();
}

void SdlRenderer::PopClip() {
  if (clips_.empty()) {
    Log(LogPriority::kWarn, "SdlRenderer: PopClip without a clip");
    return;
  }
  clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  // Geometry still pending was drawn under the previous clip, so it has to reach SDL before the
  // clip changes.
  batcher_.Flush();
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect& rect = clips_.back();
  if (rect.w <= 0 || rect.h <= 0) {
    // SDL reads an empty rectangle as "no clipping"; a one-pixel rectangle off the frame
    // clips everything instead.
    const SDL_Rect outside{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &outside);
    return;
  }
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::ReadBackFrame() {
  // SDL reads the frame's area of the output (without letterbox bars) into the top-left of a
  // buffer the size of the whole output, which is always large enough.
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The buffer is reused from frame to frame and replaced only when the output size changes.
  if (!last_frame_ || last_frame_->w != width || last_frame_->h != height) {
    if (last_frame_) SDL_FreeSurface(last_frame_);
    last_frame_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  if (!last_frame_ || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           last_frame_->pixels, last_frame_->pitch) != 0) {
    Log(LogPriority::kError, "SdlRenderer: cannot read the frame back: %s", SDL_GetError());
    if (last_frame_) SDL_FreeSurface(last_frame_);
    // With the buffer gone, SaveLastFrame reports that there is no frame instead of writing an
    // older one.
    last_frame_ = nullptr;
    return;
  }
  // The frame's area: the logical size times the scale (the viewport SDL reports is rounded down
  // in logical units, which loses output pixels at scales like 1.6).
  int logical_width = 0;
  int logical_height = 0;
  SDL_RenderGetLogicalSize(renderer_, &logical_width, &logical_height);
  // No logical size is set, so the viewport stands in for it; it is in logical units too, and the
  // scale below applies to both.
  if (logical_width <= 0 || logical_height <= 0) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    logical_width = viewport.w;
    logical_height = viewport.h;
  }
  float scale_x = 1.0f;
  float scale_y = 1.0f;
  SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
  // A logical width of 480 at scale 1.6 is 768 output pixels; the limit keeps rounding from going
  // past the buffer.
  last_frame_width_ = std::min(width, Round(static_cast<float>(logical_width) * scale_x));
  last_frame_height_ = std::min(height, Round(static_cast<float>(logical_height) * scale_y));
}

bool SdlRenderer::SaveLastFrame(const std::string& path) const {
  if (!last_frame_) {
    Log(LogPriority::kError, "SdlRenderer: no frame was drawn to write to %s",
        Quoted(path).c_str());
    return false;
  }
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, last_frame_width_, last_frame_height_, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!frame) return false;
  SDL_Rect area{0, 0, last_frame_width_, last_frame_height_};
  // Copies alpha as it is instead of blending the frame onto the blank surface.
  SDL_SetSurfaceBlendMode(last_frame_, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(last_frame_, &area, frame, nullptr);
  const bool written = WritePngFile(frame, path);
  SDL_FreeSurface(frame);
  return written;
}

Texture* SdlRenderer::CreateTextTexture(const TextDefinition& definition) {
  return text_renderer_.Render(definition);
}

}  // namespace engine
