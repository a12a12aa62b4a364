/*
 * Turns a configuration document into its encoded file and supplies the decoding the loader uses.
 * Writing goes from rendered XML through the key combination and Base64 into the Val attribute,
 * then to disk by way of a temporary file. Reading runs the same steps backwards: Base64 first,
 * then the key, which must be the one used for writing.
 */
#include "data/configencoding.h"

#include <rapidxml/rapidxml_print.hpp>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "data/configkey.h"  // generated from the build setting COVEN_CONFIG_KEY

namespace config {
namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int AlphabetValue(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

ScopedConfigLocale::ScopedConfigLocale() {
  std::setlocale(LC_ALL, "Chinese-simplified");
}
ScopedConfigLocale::~ScopedConfigLocale() {
  // Sets "C" rather than the locale found at construction, so an inner scope that ends also ends
  // the effect of an outer one.
  std::setlocale(LC_ALL, "C");
}

const char* const kConfigKey = COVEN_CONFIG_KEY;

int Base64EncodedSize(int len) {
  // Each started group of 3 bytes takes 4 characters: 5 bytes give 2 groups, 8 characters and the
  // zero, so 9.
  return len <= 0 ? 1 : (len + 2) / 3 * 4 + 1;
}

int Base64Encode(char* out, const char* in, int len) {
  // Unsigned bytes keep the shifts below from giving negative alphabet indices for values above
  // 127.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(in);
  int n = 0;
  int i = 0;
  for (; i + 2 < len; i += 3) {
    out[n++] = kAlphabet[bytes[i] >> 2];
    out[n++] = kAlphabet[((bytes[i] & 3) << 4) | (bytes[i + 1] >> 4)];
    out[n++] = kAlphabet[((bytes[i + 1] & 15) << 2) | (bytes[i + 2] >> 6)];
    out[n++] = kAlphabet[bytes[i + 2] & 63];
  }
  if (len - i == 1) {
    out[n++] = kAlphabet[bytes[i] >> 2];
    out[n++] = kAlphabet[(bytes[i] & 3) << 4];
    out[n++] = '=';
    out[n++] = '=';
  } else if (len - i == 2) {
    out[n++] = kAlphabet[bytes[i] >> 2];
    out[n++] = kAlphabet[((bytes[i] & 3) << 4) | (bytes[i + 1] >> 4)];
    out[n++] = kAlphabet[(bytes[i + 1] & 15) << 2];
    out[n++] = '=';
  }
  out[n] = '\0';
  return n;
}

void CombineWithKey(char* bytes, int len, const char* key) {
  int k = key ? static_cast<int>(std::strlen(key)) : 0;
  if (k == 0) return;
  // The key position restarts at 0 with every call, so data must be combined whole, not in pieces.
  for (int i = 0; i < len; ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % k]);
}

int Base64Encode(char* out, const char* in, int len, const char* key) {
  std::vector<char> copy(in, in + (len > 0 ? len : 0));
  CombineWithKey(copy.data(), len, key);
  return Base64Encode(out, copy.data(), len);
}

int Base64Decode(char* out, int capacity, const char* text) {
  int n = 0;
  int values[4];
  int filled = 0;      // characters of the current group, pads included
  int pads = 0;        // pad characters of the current group
  bool ended = false;  // a padded group was completed: only skipped characters may follow
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    int value = AlphabetValue(*p);
    if (value < 0 && *p != '=') continue;
    if (ended) return kBase64Malformed;
    if (*p == '=') {
      // One byte needs two letters, so a pad can only be the third or fourth character. That
      // limits pads to 2 and bytes to at least 1.
      if (filled < 2) return kBase64Malformed;
      ++pads;
    } else {
      if (pads > 0) return kBase64Malformed;
      values[filled] = value;
    }
    if (++filled < 4) continue;
    // "TWE=" has one pad and gives 2 bytes: the values 19, 22, 4 become 77 and 97, "Ma".
    int bytes = 3 - pads;
    // Tested before the group is written, so out is never filled past capacity.
    if (n + bytes > capacity) return kBase64TooLong;
    out[n++] = static_cast<char>((values[0] << 2) | (values[1] >> 4));
    if (bytes > 1) out[n++] = static_cast<char>(((values[1] & 15) << 4) | (values[2] >> 2));
    if (bytes > 2) out[n++] = static_cast<char>(((values[2] & 3) << 6) | values[3]);
    ended = pads > 0;
    filled = 0;
    pads = 0;
  }
  return filled == 0 ? n : kBase64Malformed;
}

int Base64Decode(char* out, int capacity, const char* text, const char* key) {
  int n = Base64Decode(out, capacity, text);
  // Negative results are passed on as they are; only decoded bytes meet the key.
  if (n > 0) CombineWithKey(out, n, key);
  return n;
}

std::string BuildConfigFile(const std::string& inner_text, const char* key) {
  int len = static_cast<int>(inner_text.size());
  std::vector<char> encoded(Base64EncodedSize(len));
  Base64Encode(encoded.data(), inner_text.data(), len, key);
  std::string file = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<xml>\r <Value Val =\"";
  file += encoded.data();
  file += "\"/>\r</xml>";
  return file;
}

bool EncodeConfigXml(std::string path, rapidxml::xml_document<char>& doc, std::string key) {
  ScopedConfigLocale locale;
  std::string text;
  rapidxml::print(std::back_inserter(text), doc);
  std::string file = BuildConfigFile(text, key.c_str());
  std::string temporary = path + ".tmp";
  FILE* out = std::fopen(temporary.c_str(), "wb");
  bool ok = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // Buffered data may reach the disk only at the close, so a failure here counts as a failed write
  // and prevents the rename.
  if (out && std::fclose(out) != 0) ok = false;
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    std::remove(temporary.c_str());
    std::fprintf(stderr, "cannot write the configuration file %s\n", path.c_str());
  }
  return ok;
}

}  // namespace config
