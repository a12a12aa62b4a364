// Reading the configuration document into the tables, refusing any document that does not fill
// them completely and within their shapes.
#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/configencoding.h"
#include "data/configtables.h"
#include "engine/resource/xmlnesting.h"

namespace config {
namespace {

using Node = rapidxml::xml_node<char>;

// Shared by decoding and loading. Both clear it when they start, so an empty text afterwards means
// success; loadXMlToConfig relies on that.
std::string g_last_error;

// Checked access to the parsed document that remembers the first fault. Later complaints are
// dropped, so the message names the original cause and not what followed from it. Nothing sets
// failed_ back, so each load needs a Reader of its own.
class Reader {
 public:
  bool failed() const { return failed_; }

  bool Fail(const char* format, ...) {
    if (failed_) return false;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Formatted at once into a string of its own, because the arguments may point into the
    // document buffer, which is gone when LoadDocument returns. A message longer than 511
    // characters is cut.
    g_last_error = std::string("configuration fault: ") + text;
    failed_ = true;
    return false;
  }

  // Returns null after recording the fault, so callers must test the result before going deeper.
  // The name is matched with its case.
  Node* Child(Node* parent, const char* name, const char* where) {
    Node* child = parent->first_node(name);
    if (!child) Fail("%s: element \"%s\" missing", where, name);
    return child;
  }

  const char* Text(Node* node, const char* name, const char* where) {
    rapidxml::xml_attribute<char>* attribute = node->first_attribute(name);
    if (!attribute) {
      Fail("%s: attribute \"%s\" missing", where, name);
      // An empty text instead of null lets callers copy the result into a std::string or scan it
      // straight after a fault.
      return "";
    }
    return attribute->value();
  }

  // A whole number (an optional minus sign and decimal digits, nothing else) from low to high;
  // low after a fault.
  int Number(Node* node, const char* name, const char* where, int low, int high) {
    long long value = 0;
    if (!WholeNumber(node, name, where, &value)) return low;
    if (value < low || value > high) {
      // Prints the attribute as written, since value may have been cut to the limit of long long.
      Fail("%s: \"%s\" %s out of range %d to %d", where, name, Text(node, name, where), low, high);
      return low;
    }
    return static_cast<int>(value);
  }

  // An "id" attribute of 1..limit, returned 0-based; -1 after a fault.
  int Id(Node* node, int limit, const char* where) {
    // For a limit of 4, "3" gives index 2, while "0" and "5" are faults and give -1, which callers
    // must not use as an index.
    long long id = 0;
    if (!WholeNumber(node, "id", where, &id)) return -1;
    if (id < 1 || id > limit) {
      Fail("%s: id %s out of range 1 to %d", where, Text(node, "id", where), limit);
      return -1;
    }
    return static_cast<int>(id - 1);
  }

 private:
  bool WholeNumber(Node* node, const char* name, const char* where, long long* value) {
    const char* text = Text(node, name, where);
    // An earlier fault ends the reading here too, so from then on Number gives low and Id gives
    // -1.
    if (failed_) return false;
    // Steps over a single minus sign. "-5" leaves "5" to check, while "-" and an empty text leave
    // nothing and are refused. The check comes before strtoll because that would accept leading
    // blanks or a plus sign and stop quietly at the first other character, reading "5x" as 5.
    const char* digits = text + (*text == '-');
    if (*digits == '\0' || std::strspn(digits, "0123456789") != std::strlen(digits)) {
      Fail("%s: \"%s\" \"%s\" is not a whole number", where, name, text);
      return false;
    }
    // More digits than any int has are out of range; strtoll then gives its own limit.
    *value = std::strtoll(text, nullptr, 10);
    return true;
  }

  bool failed_ = false;
};

// Elements of a list: the first child called first_name and every element sibling after it.
std::vector<Node*> ListFrom(Node* first) {
  std::vector<Node*> list;
  for (Node* node = first; node; node = node->next_sibling()) {
    // Text between elements can appear as data nodes, which would upset the counts the callers
    // compare.
    if (node->type() == rapidxml::node_element) list.push_back(node);
  }
  return list;
}

// A per-witch section: one element per witch, each holding one entry per skill or level.
// fill(witch, entry_index, entry) reads one entry whose "id" was already checked.
template <typename Fill>
void ReadWitchSection(Reader* reader, Node* root, const char* section, const char* first_witch,
                      const char* entry_name, int entry_count, Fill fill) {
  Node* node = reader->Child(root, section, "document");
  if (!node) return;
  Node* first = reader->Child(node, first_witch, section);
  if (!first) return;
  std::vector<Node*> witches = ListFrom(first);
  // Witches are taken by position, and only the first one's element name is checked, so the
  // document must list them in witch order. The exact count also keeps witches[w] within the list.
  if (static_cast<int>(witches.size()) != kWitchNum) {
    reader->Fail("%s: %d witches, expected %d", section, static_cast<int>(witches.size()),
                 kWitchNum);
    return;
  }
  char where[128];
  for (int w = 0; w < kWitchNum && !reader->failed(); ++w) {
    std::snprintf(where, sizeof where, "%s witch %d", section, w + 1);
    Node* first_entry = reader->Child(witches[w], entry_name, where);
    if (!first_entry) return;
    std::vector<Node*> entries = ListFrom(first_entry);
    // Entries are placed by id and may stand in any order, so the ids met are marked to find a gap
    // afterwards. With ids 1 and 3 of three skills, the loop below reports id 2.
    std::vector<bool> seen(entry_count, false);
    for (size_t e = 0; e < entries.size() && !reader->failed(); ++e) {
      std::snprintf(where, sizeof where, "%s witch %d entry %d", section, w + 1,
                    static_cast<int>(e + 1));
      int id = reader->Id(entries[e], entry_count, where);
      if (id < 0) return;
      seen[id] = true;
      fill(w, id, entries[e], where);
    }
    for (int id = 0; id < entry_count && !reader->failed(); ++id) {
      if (!seen[id]) reader->Fail("%s witch %d: no entry with id %d", section, w + 1, id + 1);
    }
  }
}

// A row section: the first "level" child (or first_name) and every element after it, exactly
// `rows` of them. fill(row, node, where) reads one row.
template <typename Fill>
void ReadRows(Reader* reader, Node* root, const char* section, const char* first_name, int rows,
              Fill fill) {
  Node* node = reader->Child(root, section, "document");
  if (!node) return;
  Node* first = reader->Child(node, first_name, section);
  if (!first) return;
  std::vector<Node*> list = ListFrom(first);
  // An exact count keeps the row index passed to fill inside the table and leaves no row unfilled.
  if (static_cast<int>(list.size()) != rows) {
    reader->Fail("%s: %d rows, expected %d", section, static_cast<int>(list.size()), rows);
    return;
  }
  char where[128];
  for (int r = 0; r < rows && !reader->failed(); ++r) {
    std::snprintf(where, sizeof where, "%s row %d", section, r + 1);
    fill(r, list[r], where);
  }
}

// No cost, reward, force or HP of the game comes near this; a larger one is a damaged file (and
// sums of such numbers stay within an int).
constexpr int kMaxAmount = 1000000;

// The pattern needs one %d, which counts from 1: "upgrade_%d" reads upgrade_1 into out[0]. There
// must be room for count numbers in out. After a fault the rest become 0, which does no harm
// because LoadDocument then clears the tables.
void ReadNumbers(Reader* reader, Node* node, const char* pattern, int count, int* out,
                 const char* where) {
  char name[32];
  for (int i = 0; i < count; ++i) {
    std::snprintf(name, sizeof name, pattern, i + 1);
    out[i] = reader->Number(node, name, where, 0, kMaxAmount);
  }
}

// One attribute of a row with its lowest and highest accepted value, both included. The position
// in a list is the column number in the table.
struct Column {
  const char* name;
  int low;
  int high;
};

// The columns every opponent row begins with: HP, force and rewards of zero or more, move
// intervals (tenths of a second) above zero.
constexpr int kOpponentColumns = 10;
// The order is fixed by the lookups, which use bare column numbers: the searches take id from
// column 0, and SetAIPassiveForceValue writes force_value in column 1. A new column in the middle
// would shift those behind it, including monster_id and witch_id in column 10.
const Column kOpponentColumnList[kOpponentColumns] = {
    {"id", 1, kLevelNum},         {"force_value", 0, kMaxAmount}, {"skill_value", 0, kMaxAmount},
    {"hp_revive", 0, kMaxAmount}, {"hp_value", 0, kMaxAmount},    {"delta_1", 1, kMaxAmount},
    {"delta_2", 1, kMaxAmount},   {"delta_3", 1, kMaxAmount},     {"energy", 0, kMaxAmount},
    {"diamond", 0, kMaxAmount}};
const Column kPlainAIMoreColumns[kPlainAIColumns - kOpponentColumns] = {
    {"monster_id", 1, kMonsterNum}};
// witch_id is column 10 of the whole row, the key of GetWitchAIValueByID. It starts at 2, so a
// search for witch index 0 finds no row. Raising kWitchAIColumns needs an entry here as well,
// because an unfilled one would have a null name.
const Column kWitchAIMoreColumns[kWitchAIColumns - kOpponentColumns] = {
    {"witch_id", 2, kWitchNum},
    {"active_1", 1, kActiveLevelNum},
    {"active_2", 1, kActiveLevelNum},
    {"active_3", 1, kActiveLevelNum},
    {"star", 0, 3 * kLevelNum}};
const Column kBoxColumnList[kBoxColumns] = {{"id", 1, kLevelNum},
                                            {"diamond", 0, kMaxAmount},
                                            {"energy", 0, kMaxAmount},
                                            {"role", 1, kWitchNum},
                                            {"skill", 1, kActiveSkillNum}};

// N is taken from the list, so out must have room for that many numbers; a row made of two lists
// is read with two calls.
template <int N>
void ReadColumns(Reader* reader, Node* node, const Column (&columns)[N], int* out,
                 const char* where) {
  for (int c = 0; c < N; ++c) {
    out[c] = reader->Number(node, columns[c].name, where, columns[c].low, columns[c].high);
  }
}

// The callbacks write straight into the global tables. After a fault the remaining sections are
// still looked up, but their loops stop before calling fill, and the caller clears what was
// written so far.
void ReadTables(Reader* reader, Node* root) {
  ReadWitchSection(reader, root, "ActiveUpgradeCost", "witch1", "skill", kActiveSkillNum,
                   [&](int w, int id, Node* n, const char* where) {
                     ReadNumbers(reader, n, "upgrade_%d", kActiveLevelNum - 1,
                                 ActiveUpgradeCost[w][id], where);
                   });
  ReadWitchSection(reader, root, "ActiveForceValue", "witch1", "skill", kActiveSkillNum,
                   [&](int w, int id, Node* n, const char* where) {
                     ReadNumbers(reader, n, "level_%d", kActiveLevelNum, ActiveForceValue[w][id],
                                 where);
                   });
  // This section writes its first witch with a capital W, unlike the others, and the name match
  // depends on it.
  ReadWitchSection(reader, root, "ActiveSkill", "Witch1", "skill", kActiveSkillNum,
                   [&](int w, int id, Node* n, const char* where) {
                     static const char* const kNames[kActiveTextNum] = {"skill_name", "desc1",
                                                                        "desc2", "desc3", "desc4"};
                     for (int t = 0; t < kActiveTextNum; ++t) {
                       // Copied into the table's own string, since the attribute text lives only
                       // as long as the parse buffer.
                       ActiveSkill[w][id][t] = reader->Text(n, kNames[t], where);
                     }
                   });
  ReadWitchSection(reader, root, "PassiveUpgradeCost", "witch1", "skill", kPassiveSkillNum,
                   [&](int w, int id, Node* n, const char* where) {
                     ReadNumbers(reader, n, "upgrade_%d", kPassiveLevelNum - 1,
                                 PassiveUpgradeCost[w][id], where);
                   });
  ReadWitchSection(reader, root, "PassiveForceValue", "witch1", "skill", kPassiveSkillNum,
                   [&](int w, int id, Node* n, const char* where) {
                     ReadNumbers(reader, n, "level_%d", kPassiveLevelNum, PassiveForceValue[w][id],
                                 where);
                   });
  ReadWitchSection(reader, root, "Crit", "witch1", "level", kPassiveLevelNum,
                   [&](int w, int id, Node* n, const char* where) {
                     CritCost[w][id] = reader->Number(n, "value", where, 0, 100);
                   });
  ReadWitchSection(reader, root, "Hide", "witch1", "level", kPassiveLevelNum,
                   [&](int w, int id, Node* n, const char* where) {
                     HideCost[w][id] = reader->Number(n, "value", where, 0, 100);
                   });
  ReadRows(reader, root, "PlainAI", "level", kPlainAIRows, [&](int r, Node* n, const char* where) {
    ReadColumns(reader, n, kOpponentColumnList, PlainAI[r], where);
    // Continues the same row behind the ten shared columns, so monster_id lands in column 10.
    ReadColumns(reader, n, kPlainAIMoreColumns, PlainAI[r] + kOpponentColumns, where);
  });
  ReadRows(reader, root, "Box", "level", kBoxRows, [&](int r, Node* n, const char* where) {
    ReadColumns(reader, n, kBoxColumnList, Box[r], where);
  });
  ReadRows(reader, root, "WitchAI", "level", kWitchAIRows, [&](int r, Node* n, const char* where) {
    ReadColumns(reader, n, kOpponentColumnList, WitchAI[r], where);
    ReadColumns(reader, n, kWitchAIMoreColumns, WitchAI[r] + kOpponentColumns, where);
  });
  ReadRows(reader, root, "Map", "level", kMapRows, [&](int r, Node* n, const char* where) {
    MapType[r][0] = reader->Number(n, "id", where, 1, kLevelNum);
    MapType[r][1] = reader->Number(n, "level_type", where, 1, kMapTypeWitch);
  });
  // With exactly 14 rows, ids limited to 1 to 14 and no id twice, every monster must be present,
  // so no search for gaps is needed.
  std::vector<bool> monster_seen(kMonsterNum, false);
  ReadRows(reader, root, "Monster", "type", kMonsterNum, [&](int, Node* n, const char* where) {
    int id = reader->Id(n, kMonsterNum, where);
    if (id < 0) return;
    if (monster_seen[id]) reader->Fail("%s: monster id %d appears twice", where, id + 1);
    monster_seen[id] = true;
    MonsterInfo[id][0] = reader->Text(n, "name", where);
    MonsterInfo[id][1] = reader->Text(n, "pic", where);
  });
}

// Every level is exactly one of a plain level, a witch level or a chest, and the map shows it as
// that kind.
void CheckLevels(Reader* reader) {
  for (int number = 1; number <= kLevelNum && !reader->failed(); ++number) {
    int kinds = 0;
    // Each comparison adds 1 for a match, so a number repeated within one table is caught as well
    // as one shared between tables.
    for (int r = 0; r < kPlainAIRows; ++r) kinds += PlainAI[r][0] == number;
    int witch_rows = 0;
    for (int r = 0; r < kWitchAIRows; ++r) witch_rows += WitchAI[r][0] == number;
    int box_rows = 0;
    for (int r = 0; r < kBoxRows; ++r) box_rows += Box[r][0] == number;
    kinds += witch_rows + box_rows;
    // A level found in both PlainAI and Box counts 2, and one found nowhere counts 0; both are
    // refused. The row counts allow exactly one each: 38 + 4 + 8 = 50 levels.
    if (kinds != 1) {
      reader->Fail("level %d has %d rows in PlainAI, WitchAI and Box together, expected 1", number,
                   kinds);
      return;
    }
    int type = MapType[number - 1][1];
    // For a plain level only type 1 is left, because ReadTables accepts 1 to 3 and the other two
    // are the box and witch kinds.
    bool type_matches = box_rows     ? type == kMapTypeBox
                        : witch_rows ? type == kMapTypeWitch
                                     : type != kMapTypeBox && type != kMapTypeWitch;
    if (!type_matches) {
      reader->Fail("Map row %d: level_type %d does not match the level's kind", number, type);
    }
  }
}

// Parses text (zero-terminated, modified in place) into doc; false with last_error() set, naming
// `what` and adding `hint` to the reader's complaint.
bool Parse(char* text, const char* what, const char* hint, rapidxml::xml_document<char>* doc) {
  // Measured before parsing because rapidxml descends into nested elements by recursion, and a
  // very deep document could exhaust the stack.
  if (engine::XmlNesting(text) > engine::kMaxXmlNesting) {
    g_last_error = std::string("configuration fault: ") + what + " nests elements deeper than " +
                   std::to_string(engine::kMaxXmlNesting) + " levels";
    return false;
  }
  try {
    // The nodes point into text instead of copying it, so the caller must keep the buffer alive
    // and unchanged as long as doc is used.
    doc->parse<0>(text);
  } catch (const rapidxml::parse_error& error) {
    g_last_error =
        std::string("configuration fault: ") + what + " is not XML (" + error.what() + hint + ")";
    return false;
  }
  return true;
}

}  // namespace

const std::string& last_error() {
  return g_last_error;
}
// Lets code outside this source replace the message, as Refuse does to record the text with the
// file name added.
void SetLastError(const std::string& message) {
  g_last_error = message;
}

namespace {

// The tables from a document; `what` names it in the faults, `hint` says what may have gone
// wrong when it is not text or not XML.
bool LoadDocument(const char* text, size_t size, const std::string& what, const char* hint) {
  // Emptied before any check, so that a refused document never leaves values of an earlier load
  // behind.
  ClearTables();
  g_last_error.clear();
  // The largest accepted text is 1048575 bytes, which with its terminating zero fills the limit
  // exactly.
  if (size >= static_cast<size_t>(kDecodeBufferSize)) {
    g_last_error = "configuration fault: " + what + " is larger than 1 MiB";
    return false;
  }
  std::vector<char> buffer(text, text + size);
  buffer.push_back('\0');
  // The parser would take a zero byte as the end and judge only the part before it. A wrong key
  // can produce one, wherever an encoded byte equals the key character it is combined with.
  if (std::memchr(text, '\0', size)) {
    g_last_error = "configuration fault: " + what + " is not text" +
                   (*hint ? std::string(" (") + hint + ")" : std::string());
    return false;
  }
  const std::string parse_hint = *hint ? std::string("; ") + hint : std::string();
  rapidxml::xml_document<char> doc;
  if (!Parse(buffer.data(), what.c_str(), parse_hint.c_str(), &doc)) return false;
  Reader reader;
  Node* root = reader.Child(&doc, "xml", "document");
  if (root) ReadTables(&reader, root);
  // Compares the tables with each other, so it makes sense only once all of them have been read
  // without a fault.
  if (!reader.failed()) CheckLevels(&reader);
  if (reader.failed()) {
    ClearTables();
    return false;
  }
  return true;
}

}  // namespace

bool LoadConfigDocument(const char* text, size_t size) {
  // The hint fits because this text normally comes out of the key combination, which cannot itself
  // tell a wrong key.
  return LoadDocument(text, size, "the decoded document", "wrong key?");
}

bool LoadConfigSource(const char* text, size_t size) {
  return LoadDocument(text, size, "the source", "");
}

bool DecodeConfigFile(const char* data, size_t size, const char* key, std::string* inner) {
  inner->clear();
  g_last_error.clear();
  std::vector<char> buffer(data, data + size);
  buffer.push_back('\0');
  rapidxml::xml_document<char> doc;
  if (!Parse(buffer.data(), "the file", "", &doc)) return false;
  Node* root = doc.first_node("xml");
  Node* value = root ? root->first_node("Value") : nullptr;
  rapidxml::xml_attribute<char>* val = value ? value->first_attribute("Val") : nullptr;
  if (!val) {
    g_last_error = "configuration fault: the file has no element xml/Value with attribute Val";
    return false;
  }
  // The decoded text fits the 1 MiB buffer with room for its terminating zero; a text can never
  // decode to more than three bytes for every four characters.
  const size_t text_length = std::strlen(val->value());
  // Rounding down loses up to 3 characters, and the added 3 bytes cover them: 10 characters give
  // 10 / 4 * 3 + 3 = 9. As this is never less than the decoded size, kBase64TooLong can come only
  // from the 1 MiB limit.
  const int capacity = static_cast<int>(
      std::min<size_t>(text_length / 4 * 3 + 3, static_cast<size_t>(kDecodeBufferSize - 1)));
  std::vector<char> decoded(static_cast<size_t>(capacity) + 1, '\0');
  // Succeeds with a wrong key too, as long as the Base64 is well formed; such a key shows up only
  // when the result is loaded as a document.
  int n = Base64Decode(decoded.data(), capacity, val->value(), key);
  if (n == kBase64TooLong) {
    g_last_error = "configuration fault: the decoded document is larger than 1 MiB";
    return false;
  }
  if (n < 0) {
    g_last_error = "configuration fault: the attribute Val is not valid Base64";
    return false;
  }
  // Assigned with its length, so zero bytes survive and LoadDocument can still find them.
  inner->assign(decoded.data(), n);
  return true;
}

bool LoadConfigFile(const char* data, size_t size, const char* key) {
  // LoadDocument clears the tables as well, but it is not reached when decoding fails, and old
  // values must not remain then either.
  ClearTables();
  std::string inner;
  if (!DecodeConfigFile(data, size, key, &inner)) return false;
  return LoadConfigDocument(inner.data(), inner.size());
}

}  // namespace config
