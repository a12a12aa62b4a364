#pragma once

#include <string>

// The only code that touches the engine's stored settings. Keys and values are stored encoded:
// standard Base64 over the text and one zero byte, with "_" as the pad character.
class ReaderWriter {
 public:
  static void SaveStringToXML(const std::string& key, const std::string& value);
  static void SaveIntegerToXML(const std::string& key, int value);
  static void SaveBooleanToXML(const std::string& key, bool value);
  static void SaveFloatFromXML(const std::string& key, float value);

  static std::string LoadStringFromXML(const std::string& key, const std::string& default_value);
  // The stored text read with the C integer rule: leading digits, 0 when there are none.
  static int LoadIntegerFromXML(const std::string& key, int default_value);
  // On only when the stored integer is exactly 1.
  static bool LoadBooleanFromXML(const std::string& key, bool default_value);
  static float LoadFloatFromXML(const std::string& key, float default_value);

  // Makes the stored settings write themselves to persistent storage.
  static void Flush();

  static std::string Encode(const std::string& text);
  // Decodes up to the end, the first "_" or the first character outside the alphabet; the
  // result ends at the first zero byte.
  static std::string Decode(const std::string& text);
  static bool is_base64(unsigned char c);
};
