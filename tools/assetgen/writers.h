// Writers for the assets that are not plain pictures: sounds, fonts, character maps, particle
// systems and the level-map layout. Each writes one file and returns false on failure.
#pragma once

#include <string>

#include "tools/assetgen/manifest.h"

namespace assetgen {

bool WriteSound(const Item& item, const std::string& path);
bool WriteCharMap(const Item& item, const std::string& path);
bool WriteParticle(const Item& item, const std::string& path);
bool WriteLayout(const Item& item, const std::string& path);
bool CopyFile(const std::string& from, const std::string& to);

}  // namespace assetgen
