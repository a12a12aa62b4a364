#pragma once

#include "engine/base/rect.h"
#include "engine/render/blendfunc.h"
#include "engine/render/textdefinition.h"
#include "engine/render/vertex.h"

namespace engine {

class Texture;

// What the scene graph draws through. Every node draws in world points (y up, origin bottom-left
// of the window) with its full transform already applied to the vertices.
//
// A backend creates its own handle for a Texture lazily, the first time it draws it
// (Texture::backend_handle / set_backend_handle).
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void BeginFrame(const Size& frame_size) = 0;
  virtual void EndFrame() = 0;

  // A textured quad; the vertex colours tint the texture and carry the opacity.
  virtual void DrawQuad(Texture* texture, const Quad& quad, const BlendFunc& blend) = 0;
  // Triangles (count vertices, a multiple of 3). With a null texture they are filled with the
  // vertex colours (colour layers, progress shapes).
  virtual void DrawTriangles(Texture* texture, const Vertex* vertices, int count,
                             const BlendFunc& blend) = 0;

  // Restricts drawing to a world rectangle, intersected with the enclosing clip.
  virtual void PushClip(const Rect& world_rect) = 0;
  virtual void PopClip() = 0;

  // Draws a text into a new texture (autoreleased) the size of the drawn text, or of
  // definition.dimensions when that is not zero; white glyphs on transparent, so a label's colour
  // tints it. Returns null only when the text cannot be drawn at all (font missing).
  virtual Texture* CreateTextTexture(const TextDefinition& definition) = 0;
};

}  // namespace engine
