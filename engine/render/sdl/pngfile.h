#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// Writes a surface as a PNG through a temporary file renamed into place, so a reader never
// sees half a picture. Failures are logged and give false.
bool WritePngFile(SDL_Surface* surface, const std::string& path);

}  // namespace engine
