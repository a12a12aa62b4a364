/*
 * Puts a headless game into a chosen stored state and drives its level map. Progress goes into the
 * store first; OpenMap then builds and runs a new map scene, and Map, Strip and LevelButton look
 * their objects up from the running root. Each look-up is made afresh, so it follows scene
 * changes. ScrollTo and TapLevel use the results unchecked and need an open map.
 */
#include "progressfixture.h"

#include <algorithm>
#include <filesystem>

#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/core/clock.h"
#include "engine/platform/headless/headlesscapture.h"
#include "engine/scene/scrollview.h"
#include "levelpage/clevelchildlayer.h"
#include "levelpage/clevelmainlayer.h"
#include "levelpage/clevelscene.h"
#include "shell/mainpage.h"

namespace progresstest {

void ProgressTest::SetUp() {
  ShellTest::SetUp();
  LaunchToMainMenu();
}

void ProgressTest::SetSeasonedPlayer() {
  ReaderWriter::SaveIntegerToXML(datamanager::kEnterGameKey, 5);
  datamanager::FirstGameManager::SetIsFirstStart(false);
  datamanager::FirstGameManager::HasPresentDiamond();
  datamanager::FirstGameManager::SetIsSecondStart(false);
  for (int monster = 1; monster <= 14; ++monster) {
    ReaderWriter::SaveBooleanToXML(datamanager::MonsterFirstKey(monster), false);
  }
}

void ProgressTest::SetEnergy(int energy, int minutes_ago) {
  ReaderWriter::SaveIntegerToXML(datamanager::kTotalEnergyKey, energy);
  // The start is kept in seconds: 10 minutes ago is stored as now minus 600, and 0 starts the
  // period now.
  ReaderWriter::SaveIntegerToXML(datamanager::kEnergyBeginTimeKey,
                                 static_cast<int>(engine::Clock::NowSeconds()) - minutes_ago * 60);
}

void ProgressTest::SetProgress(int max_unlock, int energy) {
  datamanager::SaveMaxUnlockLevel(max_unlock);
  datamanager::SaveIsMaxLevelUnlock(true);
  SetEnergy(energy, 0);
}

void ProgressTest::OpenMap(int frames) {
  engine::Scene* scene = CLevelScene::scene();
  // A fatal assertion leaves only this function; the calling test goes on.
  ASSERT_NE(scene, nullptr);
  harness_->RunScene(scene);
  harness_->Step(frames);
  ASSERT_NE(Map(), nullptr);
}

CLevelMainLayer* ProgressTest::Map() const {
  return Root<CLevelMainLayer>();
}

CLevelChildLayer* ProgressTest::Strip() const {
  return Map() ? Map()->child_layer() : nullptr;
}

engine::ControlButton* ProgressTest::LevelButton(int level) const {
  return Strip() ? Strip()->button(level) : nullptr;
}

void ProgressTest::ScrollTo(int level) {
  engine::ScrollView* view = Map()->scroll_view();
  // The offset that brings the button to x 400: a button at 1000 needs -600. The clamp below keeps
  // the strip within its ends, so a button near an end stays off 400.
  const float x = 400 - LevelButton(level)->position().x;
  view->set_content_offset(engine::Point(
      std::min(std::max(x, view->min_container_offset().x), view->max_container_offset().x), 0));
}

void ProgressTest::TapLevel(int level) {
  ScrollTo(level);
  TapNode(LevelButton(level));
}

void ProgressTest::SaveShot(const std::string& name) {
  engine::HeadlessCapture capture(harness_.get());
  ASSERT_TRUE(capture.ok());
  harness_->Step();
  const std::filesystem::path folder = std::filesystem::path(COVEN_TEST_OUTPUT_DIR) / "progress";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(capture.SavePng((folder / (name + ".png")).string())) << name;
}

}  // namespace progresstest
