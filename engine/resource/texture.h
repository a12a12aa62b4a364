#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/size.h"

namespace engine {

// A picture: an image file (its size read from the PNG header, never decoded here) or RGBA
// pixels in memory. A renderer attaches its own handle lazily when it first draws the texture.
class Texture : public Ref {
 public:
  using HandleDeleter = void (*)(void* handle);

  // From an image file (a full path); null, with the file recorded as missing, when it cannot
  // be read or is not a PNG.
  static Texture* CreateWithFile(const std::string& full_path);
  // From width x height RGBA pixels, 4 bytes each, rows from the top.
  static Texture* CreateWithPixels(int width, int height, std::vector<uint8_t> rgba);
  // A texture with a size but no pixels (the null renderer's text textures).
  static Texture* CreateEmpty(int width, int height);
  ~Texture() override;

  int pixels_wide() const { return width_; }
  int pixels_high() const { return height_; }
  Size content_size() const {
    return Size(static_cast<float>(width_), static_cast<float>(height_));
  }
  // Empty for in-memory textures.
  const std::string& file_path() const { return file_path_; }
  // Empty for file textures.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // The backend handle of `owner` (a renderer), or null.
  void* backend_handle(const void* owner) const { return owner == owner_ ? handle_ : nullptr; }
  // Replaces the handle; the previous one is deleted with its deleter.
  void set_backend_handle(const void* owner, void* handle, HandleDeleter deleter);

  // Reads the pixel size of a PNG from its header; false when the bytes are no PNG.
  static bool ReadPngSize(const uint8_t* data, size_t size, int* width, int* height);

 private:
  Texture() = default;

  int width_ = 0;
  int height_ = 0;
  std::string file_path_;
  std::vector<uint8_t> pixels_;
  const void* owner_ = nullptr;
  void* handle_ = nullptr;
  HandleDeleter deleter_ = nullptr;
};

}  // namespace engine
