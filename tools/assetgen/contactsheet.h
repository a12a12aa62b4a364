// Contact sheets for review by eye: one labelled PNG per frame list, one of all portraits and
// one of all buttons, drawn from the generated asset root.
#pragma once

#include <string>

namespace assetgen {

bool WriteContactSheets(const std::string& manifest, const std::string& resources,
                        const std::string& dir);

}  // namespace assetgen
