// Mock-ups of the main screens built from the generated frames, for review by eye of how the
// pictures look together (the game's own layout code places them for real).
#pragma once

#include <string>

#include "tools/assetgen/framelibrary.h"

namespace assetgen {

bool WriteMockScreens(FrameLibrary& library, const std::string& dir);

}  // namespace assetgen
