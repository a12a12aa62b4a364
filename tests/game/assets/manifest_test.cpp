// The asset manifest is the contract between the game and its generated assets: every name it
// lists must exist in Resources/, as a file or as a frame of the frame list it names, and every
// frame list's texture must really hold its frames.
#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/resourcelists.h"
#include "tests/support/files.h"
#include "tools/assetgen/manifest.h"

namespace {

using assetgen::Item;
using assetgen::Kind;
using assetgen::Manifest;

// Callers put a slash and a name after this build-time directory, so manifest and frame list names
// are relative to it.
const std::string kRoot = COVEN_RESOURCES_DIR;

// Cuts this source file's path at the last "/tests/game/assets/", so
// "/src/tests/game/assets/manifest_test.cpp" gives "/src". Moving the test to another directory
// breaks the match, and the whole path would come back instead.
std::string SourceRoot() {
  std::string here = __FILE__;
  return here.substr(0, here.rfind("/tests/game/assets/"));
}

using testsupport::ReadFile;

// Width and height from a PNG header; {0, 0} when the file is not a PNG.
std::pair<int, int> PngSize(const std::string& path) {
  const std::string data = ReadFile(path);
  // The size check comes first because the reads below reach byte 23: an 8-byte signature, 4 bytes
  // of chunk length, 4 of chunk type, then width at 16 and height at 20.
  if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return {0, 0};
  // PNG numbers are big-endian. The casts matter where char is signed, since a byte of 0x80 or
  // more would otherwise spread sign bits over the higher bytes. Bytes 0, 0, 1, 0 give 256.
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(data[at]) << 24) |
           (static_cast<unsigned char>(data[at + 1]) << 16) |
           (static_cast<unsigned char>(data[at + 2]) << 8) |
           static_cast<unsigned char>(data[at + 3]);
  };
  return {be32(16), be32(20)};
}

// Pixels inside the texture; x + w and y + h are the first column and row past the frame.
struct Rect {
  int x, y, w, h;
};

// Keeps loaded false when the file is empty or has no "framelist" root. Width and height are what
// the list declares, which the texture test compares with the PNG itself.
struct FrameList {
  bool loaded = false;
  std::string texture;
  int width = 0, height = 0;
  std::map<std::string, Rect> frames;
};

// Frame lists read once per test program.
const FrameList& LoadFrameList(const std::string& list) {
  // References handed out stay valid while more lists are added, because inserting into a std::map
  // does not move its other entries.
  static std::map<std::string, FrameList> cache;
  auto it = cache.find(list);
  if (it != cache.end()) return it->second;
  // The entry is made before the file is read, so a list that cannot be read is remembered as not
  // loaded and later calls do not read it again.
  FrameList& out = cache[list];
  std::string text = ReadFile(kRoot + "/" + list);
  if (text.empty()) return out;
  // rapidxml parses in place: it needs a writable, zero-terminated buffer, and its nodes point
  // into that buffer, so buf has to outlive every use of doc. The values kept in the cache are
  // std::string copies.
  std::vector<char> buf(text.begin(), text.end());
  buf.push_back('\0');
  rapidxml::xml_document<> doc;
  doc.parse<0>(buf.data());
  auto* root = doc.first_node("framelist");
  if (!root) return out;
  // An absent attribute reads as an empty string, which atoi turns into 0. A frame without "w"
  // therefore gets width 0 and is caught by the w > 0 check of the texture test.
  auto attr = [](rapidxml::xml_node<>* n, const char* name) -> std::string {
    auto* a = n->first_attribute(name);
    return a ? a->value() : "";
  };
  out.loaded = true;
  out.texture = attr(root, "texture");
  out.width = std::atoi(attr(root, "width").c_str());
  out.height = std::atoi(attr(root, "height").c_str());
  for (auto* f = root->first_node("frame"); f; f = f->next_sibling("frame")) {
    // Keyed by name, so a name listed twice keeps the last rectangle.
    out.frames[attr(f, "name")] = {std::atoi(attr(f, "x").c_str()), std::atoi(attr(f, "y").c_str()),
                                   std::atoi(attr(f, "w").c_str()),
                                   std::atoi(attr(f, "h").c_str())};
  }
  return out;
}

// Loaded by the first caller and shared by the rest, so a load error is reported in whichever test
// runs first. The object is never deleted, and the references stay good until the program ends.
const Manifest& TheManifest() {
  static Manifest* manifest = [] {
    auto* m = new Manifest;
    EXPECT_TRUE(m->Load(SourceRoot() + "/assets/manifest.txt")) << m->error();
    return m;
  }();
  return *manifest;
}

// Many frames share one list; the set leaves each list once, in name order.
std::set<std::string> AllFrameLists() {
  std::set<std::string> lists;
  for (const Item& item : TheManifest().items())
    if (item.kind == Kind::kFrame) lists.insert(item.atlas);
  return lists;
}

TEST(AssetManifest, ExpandsRangesAndAnimations) {
  struct Case {
    const char* line;
    std::vector<std::string> names;
  };
  // The comparison includes order: with two ranges in a name the right one runs fastest, so a/1/b1
  // comes before a/2/b0. The font line shows that %20 in a name becomes a space.
  const Case cases[] = {
      {"frame prop/{0..2,6}.png prop.plist 8x8 prop",
       {"prop/0.png", "prop/1.png", "prop/2.png", "prop/6.png"}},
      {"frame a/{1..2}/b{0..1}.png x.plist 8x8 r",
       {"a/1/b0.png", "a/1/b1.png", "a/2/b0.png", "a/2/b1.png"}},
      // An animation's frame number follows its prefix directly: blood000 + 10 -> blood00010.
      {"anim g/blood/blood000 11 g.plist 8x8 r",
       {"g/blood/blood0000.png", "g/blood/blood0001.png", "g/blood/blood0002.png",
        "g/blood/blood0003.png", "g/blood/blood0004.png", "g/blood/blood0005.png",
        "g/blood/blood0006.png", "g/blood/blood0007.png", "g/blood/blood0008.png",
        "g/blood/blood0009.png", "g/blood/blood00010.png"}},
      {"font font/berlin%20sans%20fb.ttf /src.ttf", {"font/berlin sans fb.ttf"}},
  };
  for (const Case& c : cases) {
    Manifest m;
    ASSERT_TRUE(m.Parse(c.line)) << c.line << ": " << m.error();
    std::vector<std::string> names;
    for (const Item& item : m.items()) names.push_back(item.name);
    EXPECT_EQ(names, c.names) << c.line;
  }
  Manifest m;
  ASSERT_TRUE(m.Parse("sound music/{0..1}/skill_{0..2}.ogg 0.5 voice"));
  // Two values times three make six items, and index 5 is the last: 5 = 1 * 3 + 2, so n0 is 1 and
  // n1 is 2. The parameters number the ranges from the left.
  EXPECT_EQ(m.items()[5].Param("n0"), "1");
  EXPECT_EQ(m.items()[5].Param("n1"), "2");
}

TEST(AssetManifest, RejectsBadLines) {
  // Each line departs in one place from the forms accepted above: a size without "x", an animation
  // of zero frames, a range with no end, an unknown kind, a sound with 0 as its number, and a
  // trailing word without a value.
  const char* bad[] = {"frame prop/0.png prop.plist 78 prop",
                       "anim a 0 a.plist 8x8 r",
                       "frame a{1..}.png a.plist 8x8 r",
                       "picture a.png 8x8 r",
                       "sound a.ogg 0 effect",
                       "frame a.png a.plist 8x8 r novalue"};
  for (const char* line : bad) {
    Manifest m;
    EXPECT_FALSE(m.Parse(line)) << line;
  }
}

TEST(GeneratedAssets, EveryManifestNameExists) {
  // With no items the loop below would pass without checking anything.
  ASSERT_FALSE(TheManifest().items().empty());
  for (const Item& item : TheManifest().items()) {
    if (item.kind == Kind::kFrame) {
      const FrameList& list = LoadFrameList(item.atlas);
      // Stops the test here, because an unloaded list has no frames and each of its items would
      // fail in turn.
      ASSERT_TRUE(list.loaded) << item.atlas << " missing or unreadable";
      EXPECT_TRUE(list.frames.count(item.name)) << item.name << " not in " << item.atlas;
      continue;
    }
    const std::string data = ReadFile(kRoot + "/" + item.name);
    EXPECT_FALSE(data.empty()) << item.name << " missing (manifest line " << item.line << ")";
    // The signature checks read up to four bytes; a shorter sound file is only checked for not
    // being empty.
    if (item.kind == Kind::kSound && data.size() >= 4) {
      const bool mp3 = item.name.substr(item.name.size() - 4) == ".mp3";
      if (mp3) {
        // An MP3 starts with an ID3 tag or directly with an audio frame, whose first byte is 0xff.
        // Without the cast a signed char would give -1 and never match.
        EXPECT_TRUE(data.compare(0, 3, "ID3") == 0 || static_cast<unsigned char>(data[0]) == 0xff)
            << item.name;
      } else {
        EXPECT_EQ(data.compare(0, 4, "OggS"), 0) << item.name;
      }
    }
  }
}

TEST(GeneratedAssets, FrameListTexturesHoldTheirFrames) {
  for (const std::string& name : AllFrameLists()) {
    const FrameList& list = LoadFrameList(name);
    ASSERT_TRUE(list.loaded) << name;
    // The texture named inside the list must equal the one the manifest code derives from the
    // list's own name.
    EXPECT_EQ(list.texture, Manifest::TextureOf(name)) << name;
    const auto size = PngSize(kRoot + "/" + list.texture);
    EXPECT_EQ(size.first, list.width) << list.texture;
    EXPECT_EQ(size.second, list.height) << list.texture;
    // Copied to a vector so that pairs can be taken by index; j starts after i, so each pair is
    // compared once.
    std::vector<std::pair<std::string, Rect>> frames(list.frames.begin(), list.frames.end());
    for (size_t i = 0; i < frames.size(); ++i) {
      const Rect& r = frames[i].second;
      // Ending exactly on the texture's edge is allowed: x 120 with width 8 fits a texture 128
      // wide.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= size.first &&
                  r.y + r.h <= size.second)
          << frames[i].first << " outside " << list.texture;
      for (size_t j = i + 1; j < frames.size(); ++j) {
        const Rect& o = frames[j].second;
        // Two frames are apart when one ends at or before the other's start on either axis.
        // Touching is fine: x 0 with width 8 and x 8 pass, since 8 <= 8.
        const bool apart =
            r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
        EXPECT_TRUE(apart) << frames[i].first << " overlaps " << frames[j].first;
      }
    }
  }
}

// What the loading screen and the batches ask for, independent of the manifest's own listing:
// the loading screen's own lists, so a name the game asks for and the assets lack fails here.
TEST(GeneratedAssets, LoadingListsAndBatchesAreComplete) {
  EXPECT_TRUE(LoadFrameList("splash.plist").loaded);
  for (const char* list : resource::plist_arr) EXPECT_TRUE(LoadFrameList(list).loaded) << list;
  for (const char* sound : resource::effect_arr) {
    EXPECT_FALSE(ReadFile(kRoot + "/" + sound).empty()) << sound;
  }
  for (const char* music : resource::bgmusic_arr) {
    EXPECT_FALSE(ReadFile(kRoot + "/" + music).empty()) << music;
  }
  // The effect pool draws through one batch over gamepage0's texture.
  const char* pool[] = {"anim/dd.png",           "nothing.png",       "anim/empty.png",
                        "anim/solid.png",        "anim/knife/a5.png", "anim/knife/aa12.png",
                        "anim/knife/attack.png", "anim/hcl.png",      "anim/redflower.png",
                        "anim/redring.png",      "coin2.png",         "anim/light9.png",
                        "anim/ice/arrow.png"};
  for (const char* frame : pool)
    EXPECT_TRUE(LoadFrameList("gamepage/gamepage0.plist").frames.count(frame)) << frame;
  // Every prop frame is in the board's batch texture.
  for (const Item& item : TheManifest().items()) {
    // Compares just the first five characters, so shorter names simply do not match.
    if (item.kind == Kind::kFrame && item.name.compare(0, 5, "prop/") == 0) {
      EXPECT_EQ(item.atlas, "prop.plist") << item.name;
    }
  }
  const char* sounds[] = {"music/menuselect.ogg",       "music/cm/block_bomb02.ogg",
                          "music/2/skill_2.ogg",        "music/maintheme.ogg",
                          "music/gamebgm.ogg",          "music/firstanimate.mp3",
                          "music/unlockdifficulty.ogg", "music/win.ogg"};
  for (const char* s : sounds) EXPECT_FALSE(ReadFile(kRoot + "/" + s).empty()) << s;
}

TEST(GeneratedAssets, CharacterMapsHaveTheirCells) {
  struct Case {
    const char* file;
    int cell_w, cell_h;
  };
  // Digits 0-9 then the two glyphs after "9" (":" and ";").
  const Case cases[] = {{"font/all_number.png", 22, 22},
                        {"font/numBar.png", 16, 27},
                        {"font/critNum.png", 36, 46},
                        {"font/combo_num.png", 70, 70},
                        {"font/map_num.png", 22, 24}};
  for (const Case& c : cases) {
    const auto size = PngSize(kRoot + "/" + c.file);
    // One row of twelve cells, the ten digits and the two extra glyphs: cells 22 wide need an
    // image 264 wide.
    EXPECT_EQ(size.first, 12 * c.cell_w) << c.file;
    EXPECT_EQ(size.second, c.cell_h) << c.file;
  }
}

TEST(GeneratedAssets, MapLayoutHasWhatTheMapBinds) {
  std::string text = ReadFile(kRoot + "/map.ccbi");
  ASSERT_FALSE(text.empty());
  std::vector<char> buf(text.begin(), text.end());
  buf.push_back('\0');
  rapidxml::xml_document<> doc;
  doc.parse<0>(buf.data());
  auto attr = [](rapidxml::xml_node<>* n, const char* name) -> std::string {
    auto* a = n->first_attribute(name);
    return a ? a->value() : "";
  };
  auto* root = doc.first_node("layout") ? doc.first_node("layout")->first_node("node") : nullptr;
  ASSERT_TRUE(root);
  EXPECT_EQ(attr(root, "class"), "CLevelMainLayer");
  // These nodes belong to doc and point into buf, so both must live to the end of the test.
  std::map<std::string, rapidxml::xml_node<>*> members;
  std::set<int> root_tags;
  for (auto* n = root->first_node("node"); n; n = n->next_sibling("node")) {
    if (!attr(n, "member").empty()) members[attr(n, "member")] = n;
    if (!attr(n, "tag").empty()) root_tags.insert(std::atoi(attr(n, "tag").c_str()));
  }
  // Has to stop the test, since indexing a missing member would insert a null node and the lines
  // below would use it.
  ASSERT_TRUE(members.count("LevelScrollView") && members.count("Menu"));
  EXPECT_EQ(attr(members["LevelScrollView"], "class"), "ScrollView");
  EXPECT_EQ(attr(members["Menu"], "class"), "Menu");
  for (int tag : {7, 1, 2, 3, 4, 1000, 1001, 1002, 1003}) EXPECT_TRUE(root_tags.count(tag)) << tag;

  auto* child = members["LevelScrollView"]->first_node("node");
  ASSERT_TRUE(child);
  EXPECT_EQ(attr(child, "class"), "CLevelChildLayer");
  std::set<int> buttons, decorations;
  std::set<std::string> frames;
  for (auto* n = child->first_node("node"); n; n = n->next_sibling("node")) {
    const int tag = std::atoi(attr(n, "tag").c_str());
    if (attr(n, "class") == "ControlButton") {
      EXPECT_EQ(attr(n, "selector"), "OnLevelClick");
      EXPECT_EQ(attr(n, "title"), std::to_string(tag));
      buttons.insert(tag);
      // The three state images are required: an absent one adds an empty name, which the lookup at
      // the end does not find. The "frame" attribute below is optional and is added only when
      // present.
      for (const char* state : {"normal", "highlighted", "disabled"}) frames.insert(attr(n, state));
    } else if (tag >= 12345 && tag <= 12352) {
      decorations.insert(tag);
    }
    if (!attr(n, "frame").empty()) frames.insert(attr(n, "frame"));
  }
  // The sets hold distinct tags, so two buttons sharing a tag would leave 49. Eight distinct
  // decorations means each tag from 12345 to 12352 is used.
  EXPECT_EQ(buttons.size(), 50u);
  EXPECT_TRUE(buttons.count(1) && buttons.count(50));
  EXPECT_EQ(decorations.size(), 8u);

  std::map<int, std::string> items;
  bool back = false;
  for (auto* n = members["Menu"]->first_node("node"); n; n = n->next_sibling("node")) {
    items[std::atoi(attr(n, "tag").c_str())] = attr(n, "selector");
    back |= attr(n, "selector") == "OnGoBack";
    frames.insert(attr(n, "normal"));
  }
  // A missing tag yields an empty selector here and fails the comparison.
  for (int tag = 10000; tag <= 10003; ++tag) EXPECT_EQ(items[tag], "OnWitchClick") << tag;
  EXPECT_TRUE(items.count(10004) && items.count(10006));
  EXPECT_TRUE(back);
  for (auto* n = root->first_node("node"); n; n = n->next_sibling("node"))
    if (!attr(n, "frame").empty()) frames.insert(attr(n, "frame"));

  // Every frame the layout shows is in one of the map's frame lists.
  for (const std::string& f : frames) {
    const bool found = LoadFrameList("ls/map1.plist").frames.count(f) ||
                       LoadFrameList("ls/map2.plist").frames.count(f);
    EXPECT_TRUE(found) << f;
  }
}

}  // namespace
