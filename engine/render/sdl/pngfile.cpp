/*
 * Saves the picture under a temporary name and renames it only once the write has succeeded;
 * either failure removes the temporary file.
 */
#include "engine/render/sdl/pngfile.h"

#include <SDL_image.h>

#include <cstdio>

#include "engine/base/log.h"
#include "engine/base/textparse.h"

namespace engine {

bool WritePngFile(SDL_Surface* surface, const std::string& path) {
  // It sits beside the target because a rename cannot cross file systems.
  const std::string temporary = path + ".tmp";
  if (!surface || IMG_SavePNG(surface, temporary.c_str()) != 0) {
    Log(LogPriority::kError, "cannot write the picture %s: %s", Quoted(path).c_str(),
        IMG_GetError());
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    Log(LogPriority::kError, "cannot move the picture into %s", Quoted(path).c_str());
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
