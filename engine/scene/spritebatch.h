#pragma once

#include <string>

#include "engine/render/blendfunc.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

// Draws many sprites of one texture together. Its children (and theirs) must be sprites showing
// frames of that texture; anything else is logged as a failed soft assertion and still drawn.
class SpriteBatch : public Node {
 public:
  static constexpr unsigned kDefaultCapacity = 29;

  static SpriteBatch* create(const std::string& image_file, unsigned capacity = kDefaultCapacity);
  static SpriteBatch* CreateWithTexture(Texture* texture, unsigned capacity = kDefaultCapacity);
  ~SpriteBatch() override;
  virtual bool InitWithTexture(Texture* texture, unsigned capacity);

  Texture* texture() const { return texture_; }
  unsigned capacity() const { return capacity_; }
  const BlendFunc& blend_func() const { return blend_func_; }
  void set_blend_func(const BlendFunc& blend) { blend_func_ = blend; }

  // True when the node and its subtree are sprites of this batch's texture.
  bool Accepts(const Node* node) const;

 protected:
  SpriteBatch() = default;
  void OnChildAdded(Node* child) override;

 private:
  Texture* texture_ = nullptr;
  unsigned capacity_ = kDefaultCapacity;
  BlendFunc blend_func_ = kBlendNormal;
};

}  // namespace engine
