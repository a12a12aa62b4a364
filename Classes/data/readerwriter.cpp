/*
 * Stores typed values as encoded text. Integers, booleans and floats are turned into text and pass
 * through the string functions, which encode both key and value on the way to the engine's
 * settings and decode on the way back. Saving alone does not flush, so callers can group several
 * saves before one Flush.
 */
#include "data/readerwriter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/textnumber.h"

#include "engine/storage/storedsettings.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

engine::StoredSettings* Settings() {
  return engine::StoredSettings::SharedInstance();
}

}  // namespace

bool ReaderWriter::is_base64(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// Turns three bytes into four characters of six bits each and pads the rest. "1" becomes the bytes
// 49 and 0, giving "MQA_"; an empty text is a single zero byte and gives "AA__". Changing this
// output would make existing entries unreachable, as the keys are encoded too.
std::string ReaderWriter::Encode(const std::string& text) {
  // The text's bytes and its terminating zero.
  std::string bytes(text.c_str(), std::strlen(text.c_str()) + 1);
  std::string out;
  size_t i = 0;
  // Without the unsigned cast, bytes above 127 could be negative and index outside the alphabet.
  auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  for (; i + 2 < bytes.size(); i += 3) {
    out += kAlphabet[at(i) >> 2];
    out += kAlphabet[((at(i) & 3) << 4) | (at(i + 1) >> 4)];
    out += kAlphabet[((at(i + 1) & 15) << 2) | (at(i + 2) >> 6)];
    out += kAlphabet[at(i + 2) & 63];
  }
  if (bytes.size() - i == 1) {
    out += kAlphabet[at(i) >> 2];
    out += kAlphabet[(at(i) & 3) << 4];
    out += "__";
  } else if (bytes.size() - i == 2) {
    out += kAlphabet[at(i) >> 2];
    out += kAlphabet[((at(i) & 3) << 4) | (at(i + 1) >> 4)];
    out += kAlphabet[(at(i + 1) & 15) << 2];
    out += '_';
  }
  return out;
}

std::string ReaderWriter::Decode(const std::string& text) {
  std::string bytes;
  int values[4];
  int filled = 0;
  for (unsigned char c : text) {
    if (!is_base64(c)) break;  // the pad "_" included
    // The search cannot fail, because is_base64 accepts exactly the characters of the alphabet.
    values[filled++] = static_cast<int>(std::strchr(kAlphabet, c) - kAlphabet);
    if (filled < 4) continue;
    bytes += static_cast<char>((values[0] << 2) | (values[1] >> 4));
    bytes += static_cast<char>(((values[1] & 15) << 4) | (values[2] >> 2));
    bytes += static_cast<char>(((values[2] & 3) << 6) | values[3]);
    filled = 0;
  }
  // Two leftover characters hold one whole byte and three hold two; a single one has just six bits
  // and is dropped. "MQA_" stops at the pad with three values, 12, 16 and 0, which give 49 and 0,
  // so "1" again.
  if (filled >= 2) bytes += static_cast<char>((values[0] << 2) | (values[1] >> 4));
  if (filled == 3) bytes += static_cast<char>(((values[1] & 15) << 4) | (values[2] >> 2));
  return std::string(bytes.c_str());
}

void ReaderWriter::SaveStringToXML(const std::string& key, const std::string& value) {
  Settings()->SetStringForKey(Encode(key), Encode(value));
}

void ReaderWriter::SaveIntegerToXML(const std::string& key, int value) {
  char text[50];
  std::snprintf(text, sizeof text, "%d", value);
  SaveStringToXML(key, text);
}

void ReaderWriter::SaveBooleanToXML(const std::string& key, bool value) {
  SaveIntegerToXML(key, value ? 1 : 0);
}

// Keeps one decimal: 2.34 is stored as "2.3". LoadFloatFromXML rounds its default the same way.
void ReaderWriter::SaveFloatFromXML(const std::string& key, float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", value);
  SaveStringToXML(key, text);
}

// The default is encoded because Decode runs on whatever comes back, stored or default.
std::string ReaderWriter::LoadStringFromXML(const std::string& key,
                                            const std::string& default_value) {
  return Decode(Settings()->GetStringForKey(Encode(key), Encode(default_value)));
}

int ReaderWriter::LoadIntegerFromXML(const std::string& key, int default_value) {
  char text[50];
  std::snprintf(text, sizeof text, "%d", default_value);
  return data::ParseLeadingInt(LoadStringFromXML(key, text).c_str());
}

bool ReaderWriter::LoadBooleanFromXML(const std::string& key, bool default_value) {
  return LoadIntegerFromXML(key, default_value ? 1 : 0) == 1;
}

float ReaderWriter::LoadFloatFromXML(const std::string& key, float default_value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", default_value);
  return static_cast<float>(std::strtod(LoadStringFromXML(key, text).c_str(), nullptr));
}

void ReaderWriter::Flush() {
  Settings()->Flush();
}
