/*
 * Shares textures by key and holds one reference for each entry. AddImage looks up the name as
 * given and loads through FileUtils and Texture only on a miss; AddTexture puts in a ready-made
 * one. Callers get the stored pointer without a reference of their own, so they must retain a
 * texture that has to outlast its entry.
 */
#include "engine/resource/texturecache.h"

#include "engine/resource/fileutils.h"
#include "engine/resource/texture.h"

namespace engine {

TextureCache* TextureCache::SharedInstance() {
  // Never destroyed: objects it holds stay valid while the process exits.
  static TextureCache* cache = new TextureCache();
  return cache;
}

Texture* TextureCache::AddImage(const std::string& filename) {
  auto it = textures_.find(filename);
  if (it != textures_.end()) return it->second;
  Texture* texture =
      Texture::CreateWithFile(FileUtils::SharedInstance()->FullPathForFilename(filename));
  // A failed load is not cached, so the next call tries the file again.
  if (texture == nullptr) return nullptr;
  texture->Retain();
  // Keyed by the name asked for, not the resolved path, so two spellings of one file make two
  // textures.
  textures_[filename] = texture;
  return texture;
}

void TextureCache::AddTexture(const std::string& key, Texture* texture) {
  if (texture == nullptr) return;
  texture->Retain();
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    it->second->Release();
    it->second = texture;
  } else {
    textures_[key] = texture;
  }
}

Texture* TextureCache::TextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::RemoveTexture(Texture* texture) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // One texture may be stored under several keys, so the search goes on after a match.
    if (it->second == texture) {
      it->second->Release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::RemoveTextureForKey(const std::string& key) {
  auto it = textures_.find(key);
  if (it == textures_.end()) return;
  it->second->Release();
  textures_.erase(it);
}

void TextureCache::RemoveUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Sprite frames retain their texture, so one used by a cached frame counts above 1 and stays
    // until that frame is gone.
    if (it->second->reference_count() == 1) {
      it->second->Release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::RemoveAllTextures() {
  for (auto& entry : textures_) entry.second->Release();
  textures_.clear();
}

}  // namespace engine
