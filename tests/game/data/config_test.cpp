/*
 * Checks that the configuration loader fills its tables correctly from the shipped document and
 * refuses altered ones with a message that names the fault. The shipped file is decoded once, and
 * most altered documents are made from it by replacing one regular expression match. The loaded
 * tables are state shared by the whole program, so a test that loads a document has to empty them
 * afterwards. The fixture does this for tests of the good document; the plain tests call
 * ClearTables themselves. The refusal tests depend on it, because they expect zeros after a failed
 * load.
 */
#include "data/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <vector>

#include "data/configencoding.h"
#include "engine/core/services.h"
#include "tests/support/files.h"

namespace {

// The shipped configuration's inner document, decoded from the built asset.
const std::string& ShippedDocument() {
  // Decoded on first use and shared by every test, so callers that change the document work on a
  // copy.
  static const std::string document = [] {
    const std::string file = testsupport::ReadFile(COVEN_RESOURCES_DIR "/game_config_.xml");
    std::string inner;
    config::DecodeConfigFile(file.data(), file.size(), config::kConfigKey, &inner);
    return inner;
  }();
  return document;
}

// Passes the length along, so a zero byte inside the document reaches the loader instead of ending
// the text early.
bool Load(const std::string& document) {
  return config::LoadConfigDocument(document.data(), document.size());
}

// The document with the first match of `pattern` replaced.
std::string Edit(const std::string& pattern, const std::string& replacement) {
  // Must be a named variable that lives to the return, because the match holds iterators into it.
  std::string document = ShippedDocument();
  std::smatch match;
  // Fails when the shipped text no longer contains the pattern, so a case cannot quietly test an
  // unchanged document.
  EXPECT_TRUE(std::regex_search(document, match, std::regex(pattern))) << pattern;
  // format fills in the groups, $1 and so on. When a digit follows a group, write the group with
  // two digits: "$014" is group 1 and then "4", while "$14" would mean group 14.
  return match.prefix().str() + match.format(replacement) + match.suffix().str();
}

class ConfigTest : public ::testing::Test {
 protected:
  // A failed load ends the test here, before its body reads empty tables.
  void SetUp() override { ASSERT_TRUE(Load(ShippedDocument())) << config::last_error(); }
  void TearDown() override { engine::Services::ResetAll(); }
};

TEST_F(ConfigTest, LevelKindsFollowTheMap) {
  // These are level numbers counted from 1, as GetMapType takes them. The AI and box lookups take
  // an index from 0, hence the - 1 and + 1 throughout this test.
  const int witch_levels[] = {15, 30, 42, 50};
  for (int i = 0; i < 4; ++i) {
    int index = witch_levels[i] - 1;
    EXPECT_EQ(config::GetMapType(witch_levels[i]), config::kMapTypeWitch);
    EXPECT_TRUE(config::isInWitchAi(index));
    EXPECT_FALSE(config::IsInPlainAI(index));
    // Level 15 carries 2 in this column and level 50 carries 5, so the first witch has no level of
    // her own.
    EXPECT_EQ(config::GetWitchAIValue(index, 10), i + 2);
  }
  int plain = 0;
  for (int index = 0; index < config::kLevelNum; ++index) {
    if (config::IsInPlainAI(index)) {
      ++plain;
      EXPECT_NE(config::GetMapType(index + 1), config::kMapTypeBox);
      int monster = config::GetPlainAIValue(index, 10);
      EXPECT_GE(monster, 1);
      EXPECT_LE(monster, config::kMonsterNum);
    }
  }
  EXPECT_EQ(plain, 38);
  // Chest b opens skill slot b % 2 + 1 of witch b / 2, after the level that wins that witch.
  for (int b = 0; b < config::kBoxRows; ++b) {
    // For b = 3 the chest must hold 2 in column 3 and 3 in column 4, and lie after level 15. Both
    // columns are one higher than the numbers in the comment above.
    int index = config::GetBoxID(b) - 1;
    EXPECT_TRUE(config::isInBox(index));
    EXPECT_FALSE(config::IsInPlainAI(index) || config::isInWitchAi(index));
    EXPECT_EQ(config::GetMapType(index + 1), config::kMapTypeBox);
    EXPECT_EQ(config::GetBoxValue(index, 3), b / 2 + 1);
    EXPECT_EQ(config::GetBoxValue(index, 4), b % 2 + 2);
    // The first two chests belong to the first witch, who is not won in a level, so there is
    // nothing to compare them with.
    if (b >= 2) {
      EXPECT_GT(index + 1, witch_levels[b / 2 - 1]);
    }
  }
  // Monsters are looked up by their id, counted from 1; column 1 is the name and column 2 the
  // image path.
  EXPECT_STREQ(config::GetMonsterInfo(1, 1), "Totoro");
  EXPECT_STREQ(config::GetMonsterInfo(14, 1), "Rancid Zombie");
  EXPECT_STREQ(config::GetMonsterInfo(5, 2), "Monster/monster_5.png");
}

TEST_F(ConfigTest, SkillTextsCarryTheirMarkers) {
  // Counts every capital X, so an ordinary word with a capital X in one of these texts would fail
  // the test too.
  auto markers = [](const char* text) { return std::count(text, text + std::strlen(text), 'X'); };
  for (int w = 0; w < config::kWitchNum; ++w) {
    for (int s = 0; s < config::kActiveSkillNum; ++s) {
      // Puts the skill's name into any failure message of the loop.
      SCOPED_TRACE(config::GetActiveSkill(w, s, 0));
      EXPECT_GT(std::strlen(config::GetActiveSkill(w, s, 0)), 0u);
      EXPECT_EQ(markers(config::GetActiveSkill(w, s, 1)), 2);
      EXPECT_EQ(markers(config::GetActiveSkill(w, s, 2)), 0);
      EXPECT_EQ(markers(config::GetActiveSkill(w, s, 3)), 1);
      EXPECT_EQ(markers(config::GetActiveSkill(w, s, 4)), 0);
    }
  }
}

TEST_F(ConfigTest, DerivedStateSettersAndFixedNames) {
  int knife = config::GetPassiveForceValue(1, 0, 2);
  // Doubling gives a value that differs from the loaded one as long as that is not 0.
  config::SetWitchPassiveForceValue(1, 0, 2, 2 * knife);
  EXPECT_EQ(config::GetPassiveForceValue(1, 0, 2), 2 * knife);
  config::SetAIPassiveForceValue(1, 77);  // witch number 1 is "witch_id" 2, level 15
  // The same row is read in two ways, by level index 14 and by witch number 1. Level index 29
  // belongs to the next witch and shows that the setter left other rows alone.
  EXPECT_EQ(config::GetWitchAIValue(14, 1), 77);
  EXPECT_EQ(config::GetWitchAIValueByID(1, 1), 77);
  EXPECT_NE(config::GetWitchAIValue(29, 1), 77);
  EXPECT_FALSE(config::GetBoxUnlock(3));
  config::SetBoxUnlock(3);
  EXPECT_TRUE(config::GetBoxUnlock(3));
  EXPECT_STREQ(config::GetWitchName(0), "Cirno");
  EXPECT_STREQ(config::GetWitchName(4), "Andariel");
}

TEST(ConfigDocumentTest, ElementsAreTakenInDocumentOrder) {
  // The witches after "witch1" count whatever their names; a skill's "id" says where it goes.
  std::string document = Edit("<witch2>([\\s\\S]*?)</witch2>", "<other>$1</other>");
  // Edit renamed one block to "other"; the opening and closing tags then change together, so the
  // document stays well formed under a name the loader cannot know.
  document = std::regex_replace(document, std::regex("<other>"), "<whatever>");
  document = std::regex_replace(document, std::regex("</other>"), "</whatever>");
  ASSERT_TRUE(Load(document)) << config::last_error();
  // The second witch's cost is still found, by position.
  EXPECT_EQ(config::GetActiveUpgradeCost(1, 0, 0), 63);

  // Swap the first and second skill elements of witch 1's force values: ids decide.
  document = Edit(
      "(<ActiveForceValue>\\s*<witch1>\\s*)(<skill id=\"1\"[^>]*>)(\\s*)(<skill id=\"2\"[^>]*>)",
      "$1$4$3$2");
  ASSERT_TRUE(Load(document)) << config::last_error();
  // The element with id 2 now comes first in the document, yet index 0 still gives the value of id
  // 1.
  EXPECT_EQ(config::GetActiveForceValue(0, 0, 3), 5);
  EXPECT_EQ(config::GetActiveForceValue(0, 1, 3), 12);
  config::ClearTables();
}

TEST(ConfigDocumentTest, MapRowsAreTakenByPosition) {
  ASSERT_TRUE(
      Load(Edit("<level id=\"6\" level_type=\"2\"/>", "<level id=\"7\" level_type=\"2\"/>")))
      << config::last_error();
  // The sixth row now says id 7 but still describes level 6. A repeated id in the map is accepted,
  // as long as it is within 1 to 50.
  EXPECT_EQ(config::GetMapType(6), config::kMapTypeBox);
  // Index 60 is past the last level: the lookups answer false or kNotFound.
  EXPECT_FALSE(config::IsInPlainAI(60));
  EXPECT_FALSE(config::isInWitchAi(60));
  EXPECT_EQ(config::GetPlainAIValue(60, 1), config::kNotFound);
  config::ClearTables();
}

// An element nested `levels` deep inside the root, after `head`. A quote in the root's name is
// part of the name to the XML reader.
std::string Deep(int levels, const std::string& root = "xml", const std::string& head = "") {
  // Deep(2) gives <xml><a><a></a></a></xml>.
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += "<a>";
    close += "</a>";
  }
  return "<" + root + ">" + head + open + close + "</" + root + ">";
}

TEST(ConfigDocumentTest, RefusesDocumentsThatBreakTheTables) {
  // The message need only be a part of last_error, so many cases leave out the section or the end
  // of the sentence.
  struct Case {
    std::string document;
    const char* message;
  };
  // Most cases change one thing in the good document, so the refusal can come only from that. The
  // case with a zero byte gives its length, 12, because the string would otherwise end at that
  // byte. The id cases turn 3 into 4, which is out of range, or into 1, which leaves no entry with
  // id 3.
  const Case cases[] = {
      {"", "element \"xml\" missing"},
      {"<xml><Unclosed></xml>", "not XML"},
      {std::string("<xml>\0</xml>", 12), "not text"},
      {"<root/>", "element \"xml\" missing"},
      {Edit("<Hide>", "<hide>"), "element \"Hide\" missing"},
      {Edit("<Witch1>", "<witch1>"), "ActiveSkill: element \"Witch1\" missing"},
      {Edit("(<PassiveUpgradeCost>[\\s\\S]*?)</witch5>", "$1</witch5><witch6/>"),
       "PassiveUpgradeCost: 6 witches"},
      {Edit("(<Crit>[\\s\\S]*?)<witch5>[\\s\\S]*?</witch5>", "$1"), "Crit: 4 witches"},
      {Edit("(<ActiveForceValue>[\\s\\S]*?<skill id=\")3", "$014"), "id 4 out of range 1 to 3"},
      {Edit("(<ActiveForceValue>[\\s\\S]*?<skill id=\")3", "$011"), "no entry with id 3"},
      {Edit(" upgrade_7=\"300\"", ""), "attribute \"upgrade_7\" missing"},
      {Edit(" desc4=", " desc5="), "attribute \"desc4\" missing"},
      {Edit("(<PlainAI>\\s*)(<level[^>]*>)", "$1$2$2"), "PlainAI: 39 rows"},
      {Edit("<level id=\"50\" level_type=\"3\"/>", ""), "Map: 49 rows"},
      {Edit("monster_id=\"1\"", "monster_id=\"15\""), "\"monster_id\" 15 out of range"},
      {Edit("witch_id=\"2\"", "witch_id=\"1\""), "\"witch_id\" 1 out of range 2 to 5"},
      {Edit("active_2=\"1\"", "active_2=\"5\""), "\"active_2\" 5 out of range 1 to 4"},
      {Edit("role=\"1\"", "role=\"6\""), "\"role\" 6 out of range"},
      {Edit("<level id=\"6\" diamond", "<level id=\"7\" diamond"), "level 6 has 0 rows"},
      {Edit("<level id=\"15\" force_value", "<level id=\"16\" force_value"), "level 15 has 0"},
      {Edit("<level id=\"7\" level_type=\"1\"/>", "<level id=\"7\" level_type=\"3\"/>"),
       "Map row 7: level_type 3"},
      {Edit("<type id=\"2\"", "<type id=\"1\""), "monster id 1 appears twice"},
      // Every number is a whole number in its column's range.
      {Edit("hp_value=\"400\"", "hp_value=\"400hp\""),
       "PlainAI row 1: \"hp_value\" \"400hp\" is not a whole number"},
      {Edit("diamond=\"8\" monster_id", "diamond=\"none\" monster_id"),
       "\"diamond\" \"none\" is not a whole number"},
      {Edit("hp_value=\"400\"", "hp_value=\" 400\""), "\"hp_value\" \" 400\" is not"},
      {Edit("hp_value=\"400\"", "hp_value=\"\""), "\"hp_value\" \"\" is not a whole number"},
      {Edit("hp_value=\"400\"", "hp_value=\"-1\""), "\"hp_value\" -1 out of range 0 to 1000000"},
      {Edit("hp_value=\"400\"", "hp_value=\"2147483647\""), "\"hp_value\" 2147483647 out of"},
      {Edit("hp_value=\"400\"", "hp_value=\"99999999999999999999\""),
       "\"hp_value\" 99999999999999999999 out of range"},
      {Edit("delta_1=\"32\"", "delta_1=\"0\""), "\"delta_1\" 0 out of range 1 to"},
      {Edit("(<PassiveUpgradeCost>[\\s\\S]*?upgrade_1=\")\\d+", "$01-20"),
       "PassiveUpgradeCost witch 1 entry 1: \"upgrade_1\" -20 out of range"},
      {Edit("(<ActiveForceValue>[\\s\\S]*?level_1=\")\\d+", "$01x"), "\"level_1\" \"x\" is not"},
      {Edit("(<Crit>[\\s\\S]*?value=\")\\d+", "$01101"), "\"value\" 101 out of range 0 to 100"},
      {Edit("(<Hide>[\\s\\S]*?value=\")\\d+", "$01-1"), "\"value\" -1 out of range 0 to 100"},
      {Edit("star=\"14\"", "star=\"151\""), "\"star\" 151 out of range 0 to 150"},
      {Edit("(<ActiveSkill>[\\s\\S]*?<skill id=\")1", "$01+1"), "\"id\" \"+1\" is not"},
      {Edit("<level id=\"6\" level_type=\"2\"/>", "<level id=\"99\" level_type=\"2\"/>"),
       "Map row 6: \"id\" 99 out of range 1 to 50"},
      {Edit("<level id=\"6\" level_type=\"2\"/>", "<level id=\"6\" level_type=\"2x\"/>"),
       "Map row 6: \"level_type\" \"2x\" is not a whole number"},
      {Edit("<level id=\"7\" level_type=\"1\"/>", "<level id=\"7\" level_type=\"0\"/>"),
       "Map row 7: \"level_type\" 0 out of range 1 to 3"},
      {Deep(100000), "nests elements deeper than 64 levels"},
      {Deep(100000, "xml\"", "<Value Val=\"x\"/>"), "nests elements deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_FALSE(Load(c.document));
    EXPECT_NE(config::last_error().find(c.message), std::string::npos) << config::last_error();
    EXPECT_EQ(config::GetPassiveForceValue(0, 3, 0), 0);  // nothing half loaded
    // Valid level types run from 1 to 3, so 0 can only mean an empty table.
    EXPECT_EQ(config::GetMapType(1), 0);
  }
}

TEST(ConfigFileTest, RefusesDamagedFiles) {
  const std::string good = config::BuildConfigFile(ShippedDocument(), config::kConfigKey);
  // Exactly as long as the decode buffer, which is already too much.
  std::string huge_inner(config::kDecodeBufferSize, ' ');
  // A null message marks a file that must load.
  struct Case {
    std::string file;
    const char* key;
    const char* message;
  };
  // The untouched file goes first and shows that building and loading agree, so the later refusals
  // come from the damage or the key. The case with an empty message checks only that loading
  // fails, since an empty text is found in every error.
  const Case cases[] = {
      {good, config::kConfigKey, nullptr},
      {good, "another key of twenty", "wrong key?"},
      {good.substr(0, good.size() / 2), config::kConfigKey, "not XML"},
      {good.substr(0, good.size() - 12) + "\"/>\r</xml>", config::kConfigKey, ""},
      {"<xml><Value Val=\"abc\"/></xml>", config::kConfigKey, "not valid Base64"},
      {"<xml><Value/></xml>", config::kConfigKey, "no element xml/Value with attribute Val"},
      {"", config::kConfigKey, "no element xml/Value"},
      {Deep(100000), config::kConfigKey, "the file nests elements deeper"},
      {Deep(100000, "xml\"", "<Value Val=\"x\"/>"), config::kConfigKey,
       "the file nests elements deeper"},
      {config::BuildConfigFile(Deep(100000, "xml\"'"), config::kConfigKey), config::kConfigKey,
       "the decoded document nests elements deeper"},
      {config::BuildConfigFile(huge_inner, config::kConfigKey), config::kConfigKey,
       "larger than 1 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "good");
    bool loaded = config::LoadConfigFile(c.file.data(), c.file.size(), c.key);
    EXPECT_EQ(loaded, c.message == nullptr) << config::last_error();
    if (c.message) {
      EXPECT_NE(config::last_error().find(c.message), std::string::npos) << config::last_error();
    }
  }
  // The first case filled the tables, and there is no fixture here to empty them for the next
  // test.
  config::ClearTables();
}

}  // namespace
