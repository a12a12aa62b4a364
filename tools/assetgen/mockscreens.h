// Mock-ups of the main screens built from the generated frames, for review by eye of how the
// pictures look together (the game's own layout code places them for real).
#ifndef COVEN_TOOLS_ASSETGEN_MOCKSCREENS_H_
#define COVEN_TOOLS_ASSETGEN_MOCKSCREENS_H_

#include <string>

#include "tools/assetgen/framelibrary.h"

namespace assetgen {

bool WriteMockScreens(FrameLibrary& library, const std::string& dir);

}  // namespace assetgen

#endif  // COVEN_TOOLS_ASSETGEN_MOCKSCREENS_H_
