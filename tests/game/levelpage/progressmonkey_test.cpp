// The real level map and every screen it leads to (difficulty screen, battles, upgrade page,
// chest, witch messages and previews, the main menu) under random touches, keys and clock
// changes: nothing crashes and no asset goes missing.
#include "data/datamanager.h"
#include "progressfixture.h"
#include "tests/support/monkey.h"

namespace progresstest {
namespace {

class ProgressMonkeyTest : public ProgressTest {};

TEST_F(ProgressMonkeyTest, RandomInputFromTheMapNeitherCrashesNorMissesAPicture) {
  for (unsigned seed : monkey::Seeds({5})) {
    SCOPED_TRACE(seed);
    SetSeasonedPlayer();
    SetProgress(15, 7);
    datamanager::CoinManager::SaveCoinNum(500);
    OpenMap();
    monkey::Monkey(harness_.get(), seed).Run(3000, [this] {
      // A screen that ended (the back key on the last scene) starts again from the map.
      if (!harness_->running_scene() || harness_->director()->ended()) OpenMap();
    });
    EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
  }
}

}  // namespace
}  // namespace progresstest
