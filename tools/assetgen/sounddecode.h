// Reads a generated sound back as the game will hear it, for the review report and sheets.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The mono samples of an Ogg Vorbis or MP3 file (by its extension; an MP3 without the
// encoder's delay and padding, as a gapless decoder plays it) and its sample rate; empty
// when the file cannot be read.
std::vector<float> DecodeSound(const std::string& path, int* rate);

}  // namespace assetgen
