/*
 * Checks the coding of the stored settings and the typed saves and loads built on it. A save
 * encodes both key and value before they reach StoredSettings; a load decodes the text and
 * converts it, and falls back to the default when the key is missing. Nothing is written through
 * to the backend before Flush. StoreRaw places texts that no save would produce, to test loads of
 * damaged data.
 */
#include "data/readerwriter.h"

#include <gtest/gtest.h>

#include "engine/storage/memorystoragebackend.h"
#include "engine/storage/storedsettings.h"

namespace {

using engine::MemoryStorageBackend;

class ReaderWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<MemoryStorageBackend>();
    backend_ = backend.get();
    engine::StoredSettings::SharedInstance()->set_backend(std::move(backend));
  }
  void TearDown() override { engine::StoredSettings::SharedInstance()->set_backend(nullptr); }

  // Stores a raw (already encoded) value under the encoded key.
  static void StoreRaw(const std::string& key, const std::string& raw) {
    // Only the key is encoded, so the load under test finds it while the value stays exactly as
    // given.
    engine::StoredSettings::SharedInstance()->SetStringForKey(ReaderWriter::Encode(key), raw);
  }

  MemoryStorageBackend* backend_ = nullptr;
};

TEST(ReaderWriterCodingTest, EncodedFormsIncludeTheTerminatingZero) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  // The zero is encoded as a byte of the text and '_' takes the place of the usual pad. "0" is the
  // bytes 30 00 and gives MAA_, "ab" with its zero fills a group and needs no pad, and the empty
  // text is one zero byte, AA__.
  const Case cases[] = {
      {"kCoinName", "a0NvaW5OYW1lAA__"}, {"0", "MAA_"}, {"7", "NwA_"}, {"", "AA__"}, {"ab", "YWIA"},
      {"0_0|0_2", "MF8wfDBfMgA_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReaderWriter::Encode(c.text), c.encoded);
    EXPECT_EQ(ReaderWriter::Decode(c.encoded), c.text);
  }
}

TEST(ReaderWriterCodingTest, DecodingStopsAtTheFirstForeignCharacter) {
  struct Case {
    const char* encoded;
    const char* text;
  };
  // A single character left over carries only six bits, too few for a byte. AABB decodes to the
  // bytes 00 00 41, and the zero in front makes the text empty.
  const Case cases[] = {
      {"MTIz", "123"},       // no zero byte encoded: the whole group
      {"MTIzNA", "1234"},    // a final group of two characters gives one byte
      {"MTIzNDU", "12345"},  // of three characters two bytes
      {"MTIzN", "123"},      // a single character gives nothing
      {"MTIz NDU2", "123"},  // a blank ends the text
      {"MTIz_NDU2", "123"},  // so does a pad
      {"MTIz=NDU2", "123"}, {"", ""},
      {"!!!!", ""},         {"AABB", ""},  // a zero byte ends the decoded text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(ReaderWriter::Decode(c.encoded), c.text);
  }
}

TEST_F(ReaderWriterTest, ValuesAreStoredEncodedUnderEncodedKeys) {
  ReaderWriter::SaveIntegerToXML("kCoinName", 0);
  ReaderWriter::SaveStringToXML("kUserNameKey", "q1w2e3");
  ReaderWriter::SaveBooleanToXML("kMusicState", true);
  // Floats are kept with one decimal. 0.25 is exact in binary and lies halfway, so it is stored as
  // 0.2 and the load below returns 0.2 as well.
  ReaderWriter::SaveFloatFromXML("volume", 0.25f);
  ReaderWriter::Flush();
  const auto& stored = backend_->stored();
  EXPECT_EQ(stored.at("a0NvaW5OYW1lAA__"), "MAA_");
  EXPECT_EQ(ReaderWriter::Decode(stored.at(ReaderWriter::Encode("kMusicState"))), "1");
  EXPECT_EQ(ReaderWriter::Decode(stored.at(ReaderWriter::Encode("volume"))), "0.2");
  EXPECT_EQ(ReaderWriter::LoadStringFromXML("kUserNameKey", "abc"), "q1w2e3");
  EXPECT_FLOAT_EQ(ReaderWriter::LoadFloatFromXML("volume", 1.0f), 0.2f);
  for (const auto& entry : stored) {
    for (const std::string& text : {entry.first, entry.second}) {
      // The pad is allowed separately because is_base64 is asked about the alphabet.
      for (unsigned char c : text) EXPECT_TRUE(ReaderWriter::is_base64(c) || c == '_') << text;
    }
  }
}

TEST_F(ReaderWriterTest, LoadsFollowTheIntegerRuleAndDefaults) {
  struct Case {
    bool stored;
    std::string raw;  // as found in the stored settings
    int as_integer;
    bool as_flag;
  };
  // Numbers are read from the start of the text: "12abc" gives 12, "abc" gives 0, and a number too
  // large for an int gives the largest int. The last text is decoded up to its first blank into
  // bytes that are not digits, so it gives 0 and not the default 7.
  const Case cases[] = {
      {false, "", 7, false},     // the default, 7
      {true, "MAA_", 0, false},  // "0"
      {true, "MQA_", 1, true},   // "1"
      {true, "MgA_", 2, false},  // "2": a flag is on only for exactly 1
      {true, ReaderWriter::Encode("-1"), -1, false},
      {true, ReaderWriter::Encode("12abc"), 12, false},
      {true, ReaderWriter::Encode("abc"), 0, false},
      {true, ReaderWriter::Encode("99999999999"), 2147483647, false},
      {true, "not base64 at all", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.raw : "missing");
    // Removes the value of the previous case; the missing case depends on it.
    engine::StoredSettings::SharedInstance()->RemoveKey(ReaderWriter::Encode("n"));
    if (c.stored) StoreRaw("n", c.raw);
    EXPECT_EQ(ReaderWriter::LoadIntegerFromXML("n", 7), c.as_integer);
    EXPECT_EQ(ReaderWriter::LoadBooleanFromXML("n", false), c.as_flag);
  }
  EXPECT_TRUE(ReaderWriter::LoadBooleanFromXML("missing flag", true));
  EXPECT_EQ(ReaderWriter::LoadStringFromXML("missing text", "abc"), "abc");
}

TEST_F(ReaderWriterTest, SavingDoesNotFlush) {
  ReaderWriter::SaveIntegerToXML("k", 1);
  EXPECT_EQ(backend_->save_count(), 0);
  ReaderWriter::Flush();
  EXPECT_EQ(backend_->save_count(), 1);
}

}  // namespace
