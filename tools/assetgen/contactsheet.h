// Contact sheets for review by eye: one labelled PNG per frame list, one of all portraits and
// one of all buttons, drawn from the generated asset root.
#ifndef COVEN_TOOLS_ASSETGEN_CONTACTSHEET_H_
#define COVEN_TOOLS_ASSETGEN_CONTACTSHEET_H_

#include <string>

namespace assetgen {

bool WriteContactSheets(const std::string& manifest, const std::string& resources,
                        const std::string& dir);

}  // namespace assetgen

#endif  // COVEN_TOOLS_ASSETGEN_CONTACTSHEET_H_
