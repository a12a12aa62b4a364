/*
 * Sets up and drives a battle for the tests. The constructor loads sprite frames, data and witches
 * and turns chance off. StartBattle then builds a page in the scene and fills page_, player_ and
 * ai_, so it has to run before a test touches any of them. Boards are written as text: Quiet makes
 * the rows and SetKinds puts them on a board.
 */
#include "battlefixture.h"

#include <cstdlib>

#include "data/configtables.h"
#include "data/datamanager.h"
#include "engine/base/random.h"
#include "engine/resource/spriteframecache.h"
#include "gamepage/proplayer/ailayer.h"
#include "gamepage/proplayer/playerlayer.h"
#include "gamepage/proplayer/prop.h"
#include "shell/resourcelists.h"
#include "witch/witchmanager.h"

namespace battletest {

BattleTest::BattleTest() {
  for (const char* list : resource::plist_arr) {
    engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile(list);
  }
  datamanager::DoInit();
  // A battle after the guided first one and its follow-up.
  datamanager::FirstGameManager::SetIsFirstStart(false);
  datamanager::FirstGameManager::is_second_start_ = false;
  WitchManager::SharedInstance()->InitWitches();
  // No critical hit and no dodge unless a test sets its own chance.
  for (int w = 0; w < config::kWitchNum; ++w) {
    for (int level = 0; level < config::kPassiveLevelNum; ++level) {
      config::CritCost[w][level] = -1;
      config::HideCost[w][level] = -1;
    }
  }
}

BattleTest::~BattleTest() = default;

GamePage* BattleTest::StartBattle(int level, int level_type, bool hold_opponent) {
  GamePage::GameInfo info;
  info.witch = 0;
  info.level = level;
  info.level_type = level_type;
  page_ = GamePage::create(info);
  scene_->AddChild(page_);
  player_ = page_->player_layer();
  ai_ = page_->ai_layer();
  if (hold_opponent) ai_->Unschedule(&AILayer::AutoClear);
  // Seeded once the page is built, so rolls made while building it do not shift the stream the
  // battle starts from.
  engine::Random::Seed(5);
  return page_;
}

void BattleTest::SkipGreeting() {
  StepSeconds(GamePage::kGreetingSeconds + 0.1);
}

void BattleTest::StepSeconds(double seconds) {
  harness_->Step(FramesFor(seconds));
}

int BattleTest::FramesFor(double seconds) {
  // Adding 0.5 before the cut rounds to the nearest frame: a quotient of 62.9999 gives 63, not 62.
  return static_cast<int>(seconds / engine::HeadlessHarness::kFrameSeconds + 0.5);
}

void BattleTest::SetKinds(PropLayer* board, const Rows& rows) {
  for (int x = 0; x < PropLayer::kSize; ++x) {
    for (int y = 0; y < PropLayer::kSize; ++y) {
      // Rows run from the top down but y counts up from the bottom, so y = 0 reads the last
      // string.
      board->prop_at(x, y)->FallIn(x, y, y, rows[PropLayer::kSize - 1 - y][x] - '0');
    }
  }
}

Rows BattleTest::Quiet(const std::vector<PropLayer::Cell>& knives) {
  Rows rows;
  // Even rows start 0 1 2 4 and odd ones 2 4 0 1, so no two neighbours match.
  for (int y = 5; y >= 0; --y) rows.push_back(y % 2 == 0 ? "012401" : "240124");
  for (const PropLayer::Cell& c : knives) rows[5 - c.second][c.first] = '3';
  return rows;
}

engine::Point BattleTest::CellPoint(const PropLayer* board, int x, int y) {
  return board->center_position(x, y);
}

}  // namespace battletest
