#pragma once

#include <string>
#include <vector>

#include "util/paramvaluelist.h"

// Message templates and character sets. A template holds marker letters ("X" unless told
// otherwise) that are replaced one after the other, from the left, by the values in order.
namespace EncodeUtil {

// Each value is written in decimal. A value left over with no marker remaining is logged and
// the rest are dropped; markers left over with no value stay in the text.
std::string ConvertInfoStr(const std::string& text, const std::vector<int>& values,
                           const std::string& marker = "X");
// Each element of the list is inserted unchanged.
std::string ConvertInfoStr(const std::string& text, const util::ParamValueList& values,
                           const std::string& marker = "X");

// GB2312 to UTF-8 and back through the C library's converter; an empty text, or one that does
// not convert, gives an empty text.
std::string GBToUTF8(const std::string& text);
std::string UTF8ToGB(const std::string& text);

}  // namespace EncodeUtil
