// A contact sheet of the sounds: one spectrogram per sound as decoded from the asset root, so
// their timbre, body and endings can be looked at beside the pictures.
#ifndef COVEN_TOOLS_ASSETGEN_SOUNDSHEET_H_
#define COVEN_TOOLS_ASSETGEN_SOUNDSHEET_H_

#include <string>

#include "tools/assetgen/manifest.h"

namespace assetgen {

bool WriteSoundSheet(const Manifest& manifest, const std::string& resources,
                     const std::string& path);

}  // namespace assetgen

#endif  // COVEN_TOOLS_ASSETGEN_SOUNDSHEET_H_
