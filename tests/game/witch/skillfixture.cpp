/*
 * Sets up a battle around one witch and turns what it logs into values a test can compare. The
 * constructor loads the configuration and pictures, then MakeBattle builds the boards and sets
 * own_ and oppo_, which must not be used before it. Tests note the frame and SoundCount before a
 * cast; Since and SoundsFrom then pick out what came later.
 */
#include "tests/game/witch/skillfixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/config.h"
#include "data/configencoding.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/scene.h"
#include "witch/witch.h"

namespace sidetest {

WitchSkillTest::WitchSkillTest() {
  std::ifstream in(std::string(COVEN_RESOURCES_DIR) + "/game_config_.xml", std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  const std::string data = file.str();
  // EXPECT rather than ASSERT, which cannot return from a constructor: a failed load is reported
  // and the test still runs.
  EXPECT_TRUE(config::LoadConfigFile(data.data(), data.size(), config::kConfigKey))
      << config::last_error();
  auto* frames = engine::SpriteFrameCache::SharedInstance();
  for (const char* list :
       {"allwitch/witch0.plist", "allwitch/witch1_1.plist", "allwitch/witch1_2.plist",
        "allwitch/witch1_3.plist", "allwitch/witch2.plist", "allwitch/witch3_1.plist",
        "allwitch/witch3_2.plist", "allwitch/witch3_3.plist", "allwitch/witch4_1.plist",
        "allwitch/witch4_2.plist"}) {
    EXPECT_TRUE(frames->AddSpriteFramesWithFile(list)) << list;
  }
}

WitchSkillTest::~WitchSkillTest() {
  TearDownSides();
  harness_->Step(2);
}

void WitchSkillTest::MakeBattle(Witch* witch, bool on_player_side, Witch* other) {
  TearDownSides();
  // The Reset comes after the old boards are torn down and before the new ones are made, so the
  // witch enters the battle without state from the last.
  witch->Reset();
  if (on_player_side) {
    MakeSides(witch, other);
  } else {
    MakeSides(other, witch);
  }
  own_ = on_player_side ? player_ : ai_;
  oppo_ = on_player_side ? ai_ : player_;
}

void WitchSkillTest::LeaveBattle() {
  // own_ and oppo_ are not updated here, so they may be used again only after the next MakeBattle.
  TearDownSides();
  scene_ = engine::Scene::create();
  harness_->RunScene(scene_);
  harness_->Step();
}

std::set<WitchSkillTest::Cell> WitchSkillTest::Held(const PropLayer* board) {
  std::set<Cell> held;
  for (int x = 0; x < PropLayer::kSize; ++x) {
    for (int y = 0; y < PropLayer::kSize; ++y) {
      // Any disabled prop counts as held, whatever disabled it.
      if (!board->prop_at(x, y)->is_enabled()) held.insert({x, y});
    }
  }
  return held;
}

std::vector<std::pair<int, std::string>> WitchSkillTest::Since(int start,
                                                              const std::string& what) const {
  std::vector<std::pair<int, std::string>> found;
  for (const std::string& event : EventsWith(what)) {
    const size_t space = event.find(' ');
    // An event starts with its frame: "153 ai lose 40" with start 100 gives 53 and "ai lose 40",
    // as atoi stops at the space.
    found.push_back({std::atoi(event.c_str()) - start, event.substr(space + 1)});
  }
  return found;
}

void WitchSkillTest::ExpectTimeline(int start, const std::string& what,
                                    const std::vector<Timed>& expected) {
  const auto found = Since(start, what);
  // Stops here on a different count, since the loop indexes both lists together. Events are
  // compared in logged order, even those of one frame.
  ASSERT_EQ(found.size(), expected.size()) << what;
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_NEAR(found[i].first, FramesFor(expected[i].first), 1) << found[i].second;
    EXPECT_EQ(found[i].second, expected[i].second);
  }
}

std::vector<std::string> WitchSkillTest::SoundsFrom(size_t from) const {
  const auto& all = harness_->audio()->played_effects();
  std::vector<std::string> names;
  // Every path must contain "music/", or substr throws.
  for (size_t i = from; i < all.size(); ++i) names.push_back(all[i].substr(all[i].find("music/")));
  return names;
}

size_t WitchSkillTest::SoundCount() const {
  return harness_->audio()->played_effects().size();
}

}  // namespace sidetest
