/*
 * Installs an owned software renderer of the frame's size in the harness, reads pixels back from
 * it, and on destruction detaches it from the Director unless another renderer has taken its
 * place.
 */
#include "engine/platform/headless/headlesscapture.h"

#include <cmath>

#include "engine/core/director.h"
#include "engine/platform/headless/harness.h"

namespace engine {

HeadlessCapture::HeadlessCapture(HeadlessHarness* harness) {
  const Size frame = harness->director()->frame_size();
  renderer_ =
      SoftwareRenderer::Create(static_cast<int>(frame.width), static_cast<int>(frame.height));
  if (renderer_) harness->set_renderer(renderer_.get());
}

HeadlessCapture::~HeadlessCapture() {
  // The harness may be gone already; the Director is process-wide.
  Director* director = Director::SharedInstance();
  // This runs before renderer_ is freed, so the Director keeps no dangling pointer.
  if (renderer_ && director->renderer() == renderer_.get()) director->set_renderer(nullptr);
}

Color4B HeadlessCapture::PixelAtWorld(const Point& world) const {
  if (!renderer_) return Color4B(0, 0, 0, 0);
  const Size frame = Director::SharedInstance()->frame_size();
  const float x = world.x * static_cast<float>(renderer_->width()) / frame.width;
  // Rows count from the top: with 480 rows for a 480-high frame, world y 479.5 gives 0.5, so row
  // 0.
  const float y = (frame.height - world.y) * static_cast<float>(renderer_->height()) / frame.height;
  return renderer_->PixelAt(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

bool HeadlessCapture::SavePng(const std::string& path) const {
  return renderer_ && renderer_->SavePng(path);
}

}  // namespace engine
