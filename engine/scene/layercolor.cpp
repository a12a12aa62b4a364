/*
 * Fills a rectangle with a single colour. The creators and init all end in InitWithColor, which
 * splits the colour into the node's colour and opacity; Draw joins them again, so a later change
 * to either shows at the next draw.
 */
#include "engine/scene/layercolor.h"

#include "engine/base/create.h"
#include "engine/core/director.h"
#include "engine/render/renderer.h"

namespace engine {

LayerColor* LayerColor::create() {
  Size win = Director::SharedInstance()->win_size();
  return create(Color4B(0, 0, 0, 0), win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color) {
  Size win = Director::SharedInstance()->win_size();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return InitAndAutoreleaseWith(new LayerColor(), [&](LayerColor* layer) {
    return layer->InitWithColor(color, width, height);
  });
}

bool LayerColor::init() {
  Size win = Director::SharedInstance()->win_size();
  return InitWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::InitWithColor(const Color4B& color, float width, float height) {
  // Qualified, because LayerColor::init calls InitWithColor and a virtual call would recurse. The
  // size is set afterwards, since Layer::init sets the window size.
  if (!Layer::init()) return false;
  set_color(Color3B(color.r, color.g, color.b));
  set_opacity(color.a);
  set_content_size(Size(width, height));
  return true;
}

void LayerColor::Draw(Renderer* renderer) {
  const Size& size = content_size();
  if (size.width <= 0 || size.height <= 0) return;
  const AffineTransform& t = world_transform();
  Color4B c(color(), opacity());
  Vertex bl{t.Apply(Point(0, 0)), c, Point()};
  Vertex br{t.Apply(Point(size.width, 0)), c, Point()};
  Vertex tl{t.Apply(Point(0, size.height)), c, Point()};
  Vertex tr{t.Apply(Point(size.width, size.height)), c, Point()};
  // Two triangles share the diagonal from br to tl. Their corners are already in world space, so
  // the fill turns and scales with the node.
  Vertex v[6] = {bl, br, tl, tl, br, tr};
  renderer->DrawTriangles(nullptr, v, 6, blend_func_);
}

}  // namespace engine
