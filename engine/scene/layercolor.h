#pragma once

#include "engine/base/color.h"
#include "engine/render/blendfunc.h"
#include "engine/scene/layer.h"

namespace engine {

// A layer filled with one colour: the node's colour and opacity over its content size.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  // Window-sized.
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool InitWithColor(const Color4B& color, float width, float height);

  const BlendFunc& blend_func() const { return blend_func_; }
  void set_blend_func(const BlendFunc& blend) { blend_func_ = blend; }

  void Draw(Renderer* renderer) override;

 protected:
  LayerColor() = default;

 private:
  BlendFunc blend_func_ = kBlendNormal;
};

}  // namespace engine
