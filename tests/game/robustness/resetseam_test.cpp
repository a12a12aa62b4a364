// A restart (or the next test) begins clean: one reset of the engine's services puts every piece
// of the game's process-wide state back to its first values, with no reset by hand.
#include <gtest/gtest.h>

#include <vector>

#include "../gamepage/proplayer/boardfixture.h"
#include "data/config.h"
#include "data/datamanager.h"
#include "engine/base/random.h"
#include "engine/core/services.h"
#include "engine/resource/fileutils.h"
#include "gamepage/proplayer/locktargets.h"
#include "util/musicutil.h"
#include "util/windowutil.h"

namespace {

using boardtest::TestBoard;

// Five lock targets drawn on a board of seed 3 from a random stream of seed 11.
std::vector<LockTargets::Cell> FiveLockTargets() {
  engine::HeadlessHarness::Options options;
  options.asset_root = COVEN_RESOURCES_DIR;
  engine::HeadlessHarness harness(options);
  TestBoard* board = TestBoard::create(PropLayer::PropLayerInfo(3));
  engine::Random::Seed(11);
  std::vector<LockTargets::Cell> cells(5);
  for (LockTargets::Cell& cell : cells) EXPECT_TRUE(LockTargets::Choose(*board, &cell));
  return cells;
}

TEST(ResetSeamTest, OneResetPutsEveryProcessWideStateBack) {
  const std::vector<LockTargets::Cell> fresh = FiveLockTargets();

  // Everything dirtied the way a run would.
  engine::FileUtils::SharedInstance()->set_asset_root(COVEN_RESOURCES_DIR);
  ASSERT_TRUE(config::loadXMlToConfig()) << config::last_error();
  ASSERT_GT(config::GetPassiveForceValue(0, 3, 0), 0);
  WindowUtil::width = 1024;
  WindowUtil::scale_x = 1.28f;
  datamanager::CLevelData::m_snCurSelectLevel = 7;
  datamanager::FirstGameManager::SetIsFirstStart(false);
  MusicUtil::set_is_background_music_on(false);
  FiveLockTargets();  // remembers five more cells

  engine::Services::ResetAll();
  EXPECT_EQ(config::GetPassiveForceValue(0, 3, 0), 0);
  EXPECT_EQ(WindowUtil::width, WindowUtil::kDesignWidth);
  EXPECT_EQ(WindowUtil::scale_x, 1.0f);
  EXPECT_EQ(datamanager::CLevelData::m_snCurSelectLevel, -1);
  EXPECT_TRUE(datamanager::FirstGameManager::IsFirstStart());
  EXPECT_TRUE(MusicUtil::is_background_music_on());
  // The handcuffs' memory of recent cells is gone: the same draws choose the same cells.
  EXPECT_EQ(FiveLockTargets(), fresh);
}

}  // namespace
