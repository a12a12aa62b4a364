#pragma once

#include <map>
#include <string>

namespace engine {

class Texture;

// Textures by key: image files by their asset name, in-memory textures by the key given.
class TextureCache {
 public:
  static TextureCache* SharedInstance();

  // The texture of an image file, loaded on first use; null (recorded missing) when absent.
  Texture* AddImage(const std::string& filename);
  // Registers an in-memory texture under a key (retained); replaces an older one.
  void AddTexture(const std::string& key, Texture* texture);
  Texture* TextureForKey(const std::string& key) const;
  void RemoveTexture(Texture* texture);
  void RemoveTextureForKey(const std::string& key);
  // Textures nobody else holds.
  void RemoveUnusedTextures();
  void RemoveAllTextures();
  size_t size() const { return textures_.size(); }

 private:
  TextureCache() = default;
  std::map<std::string, Texture*> textures_;
};

}  // namespace engine
