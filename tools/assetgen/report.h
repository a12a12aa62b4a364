// Figures for review of the generated assets, printed to standard output: the contrast of every
// prop's symbol against its tile and of the tile against the board, and the loudness, spectrum
// balance, ending and loop seam of every sound as the game will decode it.
#pragma once

#include <string>

namespace assetgen {

bool WriteReport(const std::string& manifest, const std::string& resources);

}  // namespace assetgen
