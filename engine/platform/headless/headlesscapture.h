#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/base/point.h"
#include "engine/render/software/softwarerenderer.h"

namespace engine {

class HeadlessHarness;

// Makes a HeadlessHarness draw its frames with the software renderer, so a test can read the
// pixels of the last frame and save it as a PNG. Create it after the harness; while it lives
// the harness draws through it.
class HeadlessCapture {
 public:
  // A software renderer of the harness's frame size.
  explicit HeadlessCapture(HeadlessHarness* harness);
  ~HeadlessCapture();
  HeadlessCapture(const HeadlessCapture&) = delete;
  HeadlessCapture& operator=(const HeadlessCapture&) = delete;

  // False when SDL could not make the offscreen surface (logged).
  bool ok() const { return renderer_ != nullptr; }
  SoftwareRenderer* renderer() const { return renderer_.get(); }

  // The pixel of the last frame at a world point (origin bottom-left, y up): the pixel whose
  // area holds the point.
  Color4B PixelAtWorld(const Point& world) const;
  bool SavePng(const std::string& path) const;

 private:
  std::unique_ptr<SoftwareRenderer> renderer_;
};

}  // namespace engine
