#pragma once

#include <rapidxml/rapidxml.hpp>
#include <string>

// The encoding of the configuration file: the readable configuration document combined byte by
// byte with a key, written in standard Base64 and carried in one attribute of a small outer
// document. The game decodes it at start; tools/configtool writes it at build time.
namespace config {

// The configuration file is read and written under the same process locale: this switches to it
// for its lifetime and back to "C" after.
class ScopedConfigLocale {
 public:
  ScopedConfigLocale();
  ~ScopedConfigLocale();
  ScopedConfigLocale(const ScopedConfigLocale&) = delete;
  ScopedConfigLocale& operator=(const ScopedConfigLocale&) = delete;
};

// The key shared by the writer and the reader: the build setting COVEN_CONFIG_KEY.
extern const char* const kConfigKey;

// Base64Decode results other than a byte count.
constexpr int kBase64Malformed = -1;
constexpr int kBase64TooLong = -2;  // the decoded bytes do not fit the output

// Room Base64Encode needs for len bytes, the terminating zero included.
int Base64EncodedSize(int len);

// Standard Base64 of len bytes into out (room: Base64EncodedSize(len)), zero-terminated; returns
// the number of characters written, the zero excluded.
int Base64Encode(char* out, const char* in, int len);
// Combines a copy of the bytes with the key (repeated), then encodes it. An empty key changes
// nothing.
int Base64Encode(char* out, const char* in, int len, const char* key);

// Decodes a zero-terminated Base64 text into out, writing at most capacity bytes. Characters
// outside the alphabet other than "=" are skipped wherever they stand. Returns the number of
// bytes, kBase64Malformed when the text ends inside a group, a group starts with a pad or holds a
// letter after one, or anything follows a padded group; kBase64TooLong when out is too small.
int Base64Decode(char* out, int capacity, const char* text);
// Decodes, then combines the bytes with the key (repeated).
int Base64Decode(char* out, int capacity, const char* text, const char* key);

// Combines bytes in place with the key repeated; applying it twice restores them.
void CombineWithKey(char* bytes, int len, const char* key);

// The whole configuration file for an inner document text, byte for byte.
std::string BuildConfigFile(const std::string& inner_text, const char* key);
// Writes doc, rendered as indented XML, as an encoded configuration file at path. Returns false
// (and logs) when the file cannot be written; an existing file is replaced only by a complete one.
bool EncodeConfigXml(std::string path, rapidxml::xml_document<char>& doc, std::string key);

}  // namespace config
