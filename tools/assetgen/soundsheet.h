// A contact sheet of the sounds: one spectrogram per sound as decoded from the asset root, so
// their timbre, body and endings can be looked at beside the pictures.
#pragma once

#include <string>

#include "tools/assetgen/manifest.h"

namespace assetgen {

bool WriteSoundSheet(const Manifest& manifest, const std::string& resources,
                     const std::string& path);

}  // namespace assetgen
