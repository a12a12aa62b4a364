/*
 * Fills message templates and converts text between GB2312 and UTF-8. Both ConvertInfoStr
 * overloads copy the template and hand the values one by one to ReplaceFirst, stopping at the
 * first value that finds no marker. The two character-set functions share Convert, which opens and
 * closes its own converter on each call, so nothing is kept between calls.
 */
#include "util/encodeutil.h"

#include <iconv.h>

#include "engine/base/log.h"

namespace EncodeUtil {
namespace {

// Where a failed list replacement reports itself; bug reports quote this place.
constexpr int kListReplaceAssertLine = 97;

// Replaces the first marker of `text` by `value`; false when no marker is left.
bool ReplaceFirst(std::string* text, const std::string& marker, const std::string& value) {
  // An empty marker would match at position 0 and put each value at the front, so it counts as no
  // marker left.
  if (marker.empty()) return false;
  const size_t at = text->find(marker);
  if (at == std::string::npos) return false;
  text->replace(at, marker.size(), value);
  return true;
}

std::string Convert(const char* to, const char* from, const std::string& text) {
  if (text.empty()) return std::string();
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    engine::Log(engine::LogPriority::kError, "___EncodeUtil no converter from %s to %s", from, to);
    return std::string();
  }
  std::string in = text;
  // Four output bytes per input byte leave room in both directions: a two-byte GB2312 character
  // gets 8 bytes and needs 3 in UTF-8.
  std::string out(text.size() * 4, '\0');
  char* in_ptr = &in[0];
  size_t in_left = in.size();
  char* out_ptr = &out[0];
  size_t out_left = out.size();
  const size_t result = iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(converter);
  // iconv stops at an invalid or cut-off sequence; what was converted up to there is dropped, not
  // returned.
  if (result == static_cast<size_t>(-1)) return std::string();
  // iconv lowers out_left by what it wrote: 8 bytes with 5 left gives a text of 3.
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

std::string ConvertInfoStr(const std::string& text, const std::vector<int>& values,
                           const std::string& marker) {
  std::string result = text;
  // "X of X" with 3 and 10 becomes "3 of X", then "3 of 10".
  for (int value : values) {
    if (!ReplaceFirst(&result, marker, std::to_string(value))) {
      engine::Log(engine::LogPriority::kDebug, "___In EncodeUtil::ConvertInfoStr replace %s error",
                  result.c_str());
      break;
    }
  }
  return result;
}

std::string ConvertInfoStr(const std::string& text, const util::ParamValueList& values,
                           const std::string& marker) {
  std::string result = text;
  for (const std::string& value : values.values()) {
    if (!ReplaceFirst(&result, marker, value)) {
      engine::LogAssertFailure(__FILE__, "ConvertInfoStr", kListReplaceAssertLine);
      break;
    }
  }
  return result;
}

std::string GBToUTF8(const std::string& text) {
  return Convert("UTF-8", "GB2312", text);
}

std::string UTF8ToGB(const std::string& text) {
  return Convert("GB2312", "UTF-8", text);
}

}  // namespace EncodeUtil
