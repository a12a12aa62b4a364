/*
 * Creates textures from a PNG file, from RGBA pixels or from a size alone. A file texture keeps
 * only its path and the size read from the header; the bytes read along the way are discarded. A
 * renderer may attach one handle together with a deleter, which runs when the handle is replaced
 * or the texture is destroyed.
 */
#include "engine/resource/texture.h"

#include <cstring>

#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/missingassets.h"

namespace engine {

bool Texture::ReadPngSize(const uint8_t* data, size_t size, int* width, int* height) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature, then the IHDR chunk: length (4), "IHDR", width (4), height (4), big-endian.
  if (size < 24 || std::memcmp(data, kSignature, 8) != 0 ||
      std::memcmp(data + 12, "IHDR", 4) != 0) {
    return false;
  }
  auto be32 = [](const uint8_t* p) {
    // The bytes 00 00 01 00 give 256. Each is widened first, since shifting a high byte by 24 as
    // an int could reach the sign bit.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
  };
  uint32_t w = be32(data + 16);
  uint32_t h = be32(data + 20);
  // Larger sizes would not fit the int results, which are left untouched on failure.
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

Texture* Texture::CreateWithFile(const std::string& full_path) {
  std::vector<uint8_t> data;
  if (!FileUtils::SharedInstance()->GetFileData(full_path, &data)) return nullptr;
  int w = 0, h = 0;
  if (!ReadPngSize(data.data(), data.size(), &w, &h)) {
    Log(LogPriority::kError, "Texture: %s is not a PNG image", full_path.c_str());
    // The file was readable, so GetFileData recorded nothing and the miss is recorded here.
    MissingAssets::Record(MissingAssets::Kind::kFile, full_path);
    return nullptr;
  }
  Texture* t = new Texture();
  t->width_ = w;
  t->height_ = h;
  t->file_path_ = full_path;
  return Autoreleased(t);
}

Texture* Texture::CreateWithPixels(int width, int height, std::vector<uint8_t> rgba) {
  // A 2 x 3 picture needs exactly 24 bytes. The sign is checked first, so the casts to size_t get
  // positive values.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log(LogPriority::kError, "Texture: %dx%d pixels need %d bytes, got %zu", width, height,
        width * height * 4, rgba.size());
    return nullptr;
  }
  Texture* t = new Texture();
  t->width_ = width;
  t->height_ = height;
  t->pixels_ = std::move(rgba);
  return Autoreleased(t);
}

Texture* Texture::CreateEmpty(int width, int height) {
  Texture* t = new Texture();
  t->width_ = width > 0 ? width : 0;
  t->height_ = height > 0 ? height : 0;
  return Autoreleased(t);
}

Texture::~Texture() {
  // A handle attached without a deleter is simply dropped.
  if (handle_ && deleter_) deleter_(handle_);
}

void Texture::set_backend_handle(const void* owner, void* handle, HandleDeleter deleter) {
  if (handle_ && deleter_) deleter_(handle_);
  owner_ = owner;
  handle_ = handle;
  deleter_ = deleter;
}

}  // namespace engine
