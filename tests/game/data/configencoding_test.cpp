/*
 * Checks the config Base64 codec and the document that carries an encoded configuration. Encode
 * and Decode wrap the raw buffer calls for the table-driven cases: one sizes its buffer from
 * Base64EncodedSize, the other plants a guard byte behind the capacity. The later tests repeat the
 * round trip with keys, then send a small XML document through EncodeConfigXml to disk and back
 * through rapidxml and Base64Decode.
 */
#include "data/configencoding.h"

#include <gtest/gtest.h>

#include <rapidxml/rapidxml.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The returned count must equal strlen of the output, so each call also checks that the encoder
// ends its text with a zero and leaves that byte out of the count.
std::string Encode(const std::string& bytes) {
  std::vector<char> out(config::Base64EncodedSize(static_cast<int>(bytes.size())));
  int n = config::Base64Encode(out.data(), bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(n, static_cast<int>(std::strlen(out.data())));
  return out.data();
}

// The decoded bytes, or "ERR" with the code.
std::string Decode(const char* text, int capacity = 64) {
  // The decoder is told only the capacity, while the buffer has one byte more. That byte must
  // still be '#' after a successful decode, which exposes a write past the end.
  std::vector<char> out(capacity + 1, '#');
  int n = config::Base64Decode(out.data(), capacity, text);
  if (n < 0) return "ERR" + std::to_string(n);
  EXPECT_EQ(out[capacity], '#');
  // The length comes from n and not from a terminator, because decoded bytes may contain zeros.
  return std::string(out.data(), n);
}

TEST(Base64Test, GroupsAndPadding) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  // The three-byte case states its length, since a plain literal would end at its leading zero.
  // Its bits 00 FF 80 split into the six-bit values 0, 15, 62, 0, which are A, P, + and A.
  const Case cases[] = {
      {"", ""},
      {"M", "TQ=="},
      {"Ma", "TWE="},
      {"Man", "TWFu"},
      {"Many", "TWFueQ=="},
      {std::string("\0\xff\x80", 3), "AP+A"},
      {"\xfb\xff", "+/8="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Encode(c.bytes), c.text);
    EXPECT_EQ(Decode(c.text), c.bytes);
  }
}

TEST(Base64Test, DecodingSkipsForeignCharactersAndRejectsMalformedTexts) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {" TW\nFu\r\n\tTW E=  ", "ManMa"},  // whitespace anywhere does no harm
      {"TW*Fu", "Man"},                   // any character outside the alphabet is skipped
      {"TWF", "ERR-1"},                   // ends inside a group
      {"TWFuT", "ERR-1"},
      {"=WFu", "ERR-1"},      // pad as first character of a group
      {"T===", "ERR-1"},      // pad as second character
      {"TW=u", "ERR-1"},      // alphabet character after a pad
      {"TQ==TWFu", "ERR-1"},  // anything after a padded group
      {"TWE=\n", "Ma"},       // skipped characters after it are fine
      {"TQ===", "ERR-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Decode(c.text), c.expected);
  }
}

TEST(Base64Test, DecodingNeverWritesPastItsOutput) {
  // The limit counts decoded bytes, not groups. Two full groups need 6, so 5 gives -2; a padded
  // last group counts only its real bytes, so 3 + 1 fits into 4 but 3 + 2 does not.
  EXPECT_EQ(Decode("TWFuTWFu", 6), "ManMan");
  EXPECT_EQ(Decode("TWFuTWFu", 5), "ERR-2");
  EXPECT_EQ(Decode("TWFuTQ==", 4), "ManM");
  EXPECT_EQ(Decode("TWFuTWE=", 4), "ERR-2");
  EXPECT_EQ(Decode("", 0), "");
}

TEST(Base64Test, KeyedRoundTripOfEveryLength) {
  std::string bytes;
  // The sum passes 255 from i = 7 on and the cast wraps it. As 37 is odd, the 70 byte values are
  // all different, so a misplaced byte shows.
  for (int i = 0; i < 70; ++i) bytes += static_cast<char>(i * 37 + 11);
  for (const char* key : {"CovenClash#2026kEy!q", "k", ""}) {
    for (int len = 0; len <= static_cast<int>(bytes.size()); ++len) {
      SCOPED_TRACE(std::string(key) + " length " + std::to_string(len));
      std::vector<char> text(config::Base64EncodedSize(len));
      // Rounds up to whole groups of four characters: length 0 gives 0, lengths 1 to 3 give 4, and
      // 4 gives 8.
      EXPECT_EQ(config::Base64Encode(text.data(), bytes.data(), len, key), (len + 2) / 3 * 4);
      // The spare byte keeps the buffer non-empty at length 0. The decoder is still given exactly
      // len, so the text must fit with no room left over.
      std::vector<char> back(len + 1);
      ASSERT_EQ(config::Base64Decode(back.data(), len, text.data(), key), len);
      EXPECT_EQ(std::string(back.data(), len), bytes.substr(0, len));
    }
  }
  // The key really changes the text, and an empty key leaves the plain Base64.
  std::vector<char> plain(16), keyed(16), unkeyed(16);
  config::Base64Encode(plain.data(), "Man", 3);
  config::Base64Encode(keyed.data(), "Man", 3, "k");
  config::Base64Encode(unkeyed.data(), "Man", 3, "");
  EXPECT_STRNE(plain.data(), keyed.data());
  EXPECT_STREQ(plain.data(), unkeyed.data());
}

TEST(ConfigFileTest, WriterProducesTheOuterDocumentByteForByte) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(COVEN_TEST_OUTPUT_DIR) / "configencoding";
  fs::create_directories(dir);
  std::string path = (dir / "out.xml").string();

  // rapidxml parses in place and its nodes point into this text, so it has to be a writable array
  // that outlives doc.
  char source[] = "<xml><Map><level id=\"1\" level_type=\"1\"/></Map></xml>";
  rapidxml::xml_document<char> doc;
  doc.parse<0>(source);
  const char* key = "abcdefghijklmnopqrst";
  ASSERT_TRUE(config::EncodeConfigXml(path, doc, key));

  // Binary mode keeps the line ends as written; the wrapper mixes single \r characters with \n.
  std::ifstream in(path, std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  const std::string text = file.str();
  const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<xml>\r <Value Val =\"";
  const std::string tail = "\"/>\r</xml>";
  ASSERT_EQ(text.compare(0, head.size(), head), 0);
  // The head check has already shown that text is longer than tail, so this subtraction cannot
  // wrap.
  ASSERT_EQ(text.compare(text.size() - tail.size(), tail.size(), tail), 0);
  EXPECT_EQ(
      text,
      config::BuildConfigFile(
          "<xml>\n\t<Map>\n\t\t<level id=\"1\" level_type=\"1\"/>\n\t</Map>\n</xml>\n\n", key));

  // Reading it back the way the loader does gives the rendered document.
  std::vector<char> copy(text.begin(), text.end());
  // The parser needs writable, zero-terminated text. val points into this copy, which must
  // therefore stay alive until the decoding is done.
  copy.push_back('\0');
  rapidxml::xml_document<char> outer;
  outer.parse<0>(copy.data());
  const char* val = outer.first_node("xml")->first_node("Value")->first_attribute("Val")->value();
  std::vector<char> inner(4096);
  int n = config::Base64Decode(inner.data(), 4095, val, key);
  ASSERT_GT(n, 0);
  EXPECT_EQ(std::string(inner.data(), n).substr(0, 11), "<xml>\n\t<Map");

  EXPECT_FALSE(config::EncodeConfigXml((dir / "missing" / "x.xml").string(), doc, key));
}

}  // namespace
